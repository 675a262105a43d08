# SPDX-FileCopyrightText: 2026 Kestrova developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# bash completion for kestrova
_kestrova()
{
    local cur=${COMP_WORDS[COMP_CWORD]}
    local commands="toggle open close list search print export import copy paste pin delete clear pause resume quit shortcut add forget-secrets fix-layout transform calc clean-url json color"
    if ((COMP_CWORD == 1)); then
        COMPREPLY=($(compgen -W "$commands --help --version" -- "$cur"))
        return
    fi
    case ${COMP_WORDS[1]} in
    open) COMPREPLY=($(compgen -W "--shelf --help" -- "$cur")) ;;
    list) COMPREPLY=($(compgen -W "--limit --json --help" -- "$cur")) ;;
    search) COMPREPLY=($(compgen -W "--json --help" -- "$cur")) ;;
    add) COMPREPLY=($(compgen -W "--secret --help" -- "$cur")) ;;
    export) COMPREPLY=($(compgen -W "--images --shelf --help" -- "$cur")) ;;
    import)
        if ((COMP_CWORD == 2)); then
            COMPREPLY=($(compgen -W "copyq klipper gpaste clipboard-indicator kestrova" -- "$cur"))
        elif [[ ${COMP_WORDS[COMP_CWORD - 1]} == --images ]]; then
            COMPREPLY=($(compgen -d -- "$cur"))
        else
            COMPREPLY=($(compgen -f -W "--images --help" -- "$cur"))
        fi
        ;;
    transform)
        ((COMP_CWORD == 2)) &&
            COMPREPLY=($(compgen -W "layout translit upper lower sentence oneLine" -- "$cur"))
        ;;
    json)
        ((COMP_CWORD == 2)) && COMPREPLY=($(compgen -W "--pretty --compact" -- "$cur"))
        ;;
    *) COMPREPLY=($(compgen -W "--help" -- "$cur")) ;;
    esac
}
complete -F _kestrova kestrova
