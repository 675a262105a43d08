// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/LaunchOptions.h"
#include "base/Clock.h"
#include "base/Settings.h"
#include "platform/PlatformServices.h"

#include <QObject>
#include <memory>

class AgentCommands;
class AgentServer;
class AutoPaste;
class Autotest;
class HotKey;
class LoginItem;
class StatusMenu;
class TrayIcon;
class ClipStore;
class ClipboardWatcher;
class NotchController;
class NotchModel;
class PanelWidget;
class ShelfStore;
class TesseractRecognizer;

// Builds the parts of the running program in their order and connects them.
class AppDelegate final : public QObject
{
    Q_OBJECT

public:
    // Builds the history store of `dataDir` and loads it. The agent listens
    // for commands at `socketPath`.
    AppDelegate(const QString& dataDir, const QString& socketPath, LaunchOptions options);
    ~AppDelegate() override;

    void start();
    // Saves the history at once; on quit, on a signal and at session end.
    void saveNow();
    // The program ends: secrets are forgotten, the rest saved.
    void quitting();

private:
    void tellHowToUse() const;
    void renderSnapshot();
    void startAutotest();
    void createTrayIcon();
    void listenForCommands();

    QString m_socketPath;
    LaunchOptions m_options;
    Settings& m_settings;
    SystemClock m_clock;
    PlatformServices m_services;
    std::unique_ptr<TesseractRecognizer> m_recognizer;
    std::unique_ptr<ClipStore> m_store;
    std::unique_ptr<ClipboardWatcher> m_watcher;
    std::unique_ptr<AutoPaste> m_autoPaste;
    std::unique_ptr<ShelfStore> m_shelf;
    std::unique_ptr<NotchModel> m_model;
    std::unique_ptr<PanelWidget> m_panel;
    std::unique_ptr<NotchController> m_notch;
    std::unique_ptr<ScheduledTask> m_backfill;
    std::unique_ptr<ScheduledTask> m_trimHeap;
    std::unique_ptr<ScheduledTask> m_retypeLimit;
    std::unique_ptr<HotKey> m_hotKey;
    std::unique_ptr<Autotest> m_autotest;
    std::unique_ptr<LoginItem> m_login;
    std::unique_ptr<StatusMenu> m_statusMenu;
    std::unique_ptr<TrayIcon> m_tray;
    std::unique_ptr<AgentCommands> m_commands;
    std::unique_ptr<AgentServer> m_server;
};
