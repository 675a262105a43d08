# SPDX-FileCopyrightText: 2026 Kestrova developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# fish completion for kestrova
set -l commands toggle open close list search print export copy paste pin delete clear pause resume quit shortcut add forget-secrets fix-layout transform calc clean-url json color

complete -c kestrova -f
complete -c kestrova -n "not __fish_seen_subcommand_from $commands" -l help -d 'show the help'
complete -c kestrova -n "not __fish_seen_subcommand_from $commands" -l version -d 'show the version'
complete -c kestrova -n "not __fish_seen_subcommand_from $commands" -a toggle -d 'open or close the history panel'
complete -c kestrova -n "not __fish_seen_subcommand_from $commands" -a open -d 'open the panel'
complete -c kestrova -n "not __fish_seen_subcommand_from $commands" -a close -d 'close the panel'
complete -c kestrova -n "not __fish_seen_subcommand_from $commands" -a list -d 'the history, newest first'
complete -c kestrova -n "not __fish_seen_subcommand_from $commands" -a search -d 'the entries that contain a query'
complete -c kestrova -n "not __fish_seen_subcommand_from $commands" -a print -d 'write entry N as stored'
complete -c kestrova -n "not __fish_seen_subcommand_from $commands" -a export -d 'the whole history as JSON'
complete -c kestrova -n "not __fish_seen_subcommand_from $commands" -a copy -d 'put entry N on the clipboard'
complete -c kestrova -n "not __fish_seen_subcommand_from $commands" -a paste -d 'copy entry N and paste it'
complete -c kestrova -n "not __fish_seen_subcommand_from $commands" -a pin -d 'pin or unpin entry N'
complete -c kestrova -n "not __fish_seen_subcommand_from $commands" -a delete -d 'delete entry N'
complete -c kestrova -n "not __fish_seen_subcommand_from $commands" -a clear -d 'clear the history, keeping pinned entries'
complete -c kestrova -n "not __fish_seen_subcommand_from $commands" -a pause -d 'pause recording'
complete -c kestrova -n "not __fish_seen_subcommand_from $commands" -a resume -d 'resume recording'
complete -c kestrova -n "not __fish_seen_subcommand_from $commands" -a quit -d 'save the history and quit'
complete -c kestrova -n "not __fish_seen_subcommand_from $commands" -a shortcut -d 'bind Super+Shift+V in the desktop settings'
complete -c kestrova -n "not __fish_seen_subcommand_from $commands" -a add -d 'add standard input as a new entry'
complete -c kestrova -n "not __fish_seen_subcommand_from $commands" -a forget-secrets -d 'forget every secret now'
complete -c kestrova -n "not __fish_seen_subcommand_from $commands" -a fix-layout -d 'retype text in the other layout'
complete -c kestrova -n "not __fish_seen_subcommand_from $commands" -a transform -d 'change the case or script of text'
complete -c kestrova -n "not __fish_seen_subcommand_from $commands" -a calc -d 'compute an arithmetic expression'
complete -c kestrova -n "not __fish_seen_subcommand_from $commands" -a clean-url -d 'remove tracking parameters from a link'
complete -c kestrova -n "not __fish_seen_subcommand_from $commands" -a json -d 'reformat JSON'
complete -c kestrova -n "not __fish_seen_subcommand_from $commands" -a color -d 'a colour in hex, rgb() and hsl()'
complete -c kestrova -n "__fish_seen_subcommand_from open" -l shelf -d 'open on the shelf'
complete -c kestrova -n "__fish_seen_subcommand_from add" -l secret -d 'the text is a secret'
complete -c kestrova -n "__fish_seen_subcommand_from list" -l limit -x -d 'at most N entries'
complete -c kestrova -n "__fish_seen_subcommand_from list search" -l json -d 'one JSON array'
complete -c kestrova -n "__fish_seen_subcommand_from transform" -a 'layout translit upper lower sentence oneLine'
complete -c kestrova -n "__fish_seen_subcommand_from json" -l pretty -d 'indented, keys sorted'
complete -c kestrova -n "__fish_seen_subcommand_from json" -l compact -d 'no added white space'
