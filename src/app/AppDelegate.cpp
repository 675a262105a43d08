// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/AppDelegate.h"

#include "app/AgentCommands.h"
#include "app/Autotest.h"
#include "app/HotKey.h"
#include "app/ImportDialog.h"
#include "app/LoginItem.h"
#include "app/StatusMenu.h"
#include "app/TrayIcon.h"
#include "base/Lang.h"
#include "cli/AgentServer.h"
#include "cli/CommandHelp.h"
#include "history/AutoPaste.h"
#include "history/ClipStore.h"
#include "history/ClipboardWatcher.h"
#include "history/DataFolder.h"
#include "history/TextRecognizer.h"
#include "notch/KeyTable.h"
#include "notch/NotchController.h"
#include "notch/SmartCache.h"
#include "platform/desktop/FileManager.h"
#include "shelf/ShelfStore.h"
#include "views/NotchRoot.h"
#include "views/Snapshot.h"
#include "views/Thumbnails.h"
#include "window/PanelWidget.h"

#include <QApplication>
#include <QDesktopServices>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QUrl>
#include <cstdio>
#include <malloc.h>
#include <unistd.h>

// Start-up milestones, for measuring how long launching takes.
Q_LOGGING_CATEGORY(lcStartup, "kestrova.startup", QtWarningMsg)

using namespace Qt::StringLiterals;

namespace {

using namespace std::chrono_literals;

constexpr auto backfillDelay = 3000ms;
// Keys typed again after a paste wait at most this long for the paste's
// content to be asked for.
constexpr auto retypeWait = 300ms;

// The panel's hot key, Super+Shift+V.
constexpr quint32 toggleHotKeyId = 1;

// Shown without a nested event loop (which would serve the command socket and
// the clipboard in the middle of whatever asked), and gone when dismissed.
void showMessage(QMessageBox::Icon icon, const QString& message, const QString& detail = {})
{
    auto* box = new QMessageBox(icon, QStringLiteral("Kestrova"), message, QMessageBox::Ok);
    box->setInformativeText(detail);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->show();
}

void explainPasting()
{
    const bool wayland = QGuiApplication::platformName() == u"wayland";
    showMessage(
        QMessageBox::Information,
        wayland ? QCoreApplication::translate(
                      "AppDelegate",
                      "Copied — press Ctrl V (Ctrl Shift V in a terminal): this Wayland desktop "
                      "does not let Kestrova paste into the window in front.")
                : QCoreApplication::translate(
                      "AppDelegate",
                      "Auto-paste is unavailable: this X server does not accept synthetic key "
                      "presses (XTest)."));
}

void showAlert(const QString& message, const QString& detail)
{
    showMessage(QMessageBox::Warning, message, detail);
}

} // namespace

// Builds only what saving needs; the window and all that listens wait for start(). The store takes
// the settings, the clock and the icon service, so those members must be declared before it.
AppDelegate::AppDelegate(const QString& dataDir, const QString& socketPath, LaunchOptions options)
    : m_socketPath(socketPath), m_options(std::move(options)), m_settings(Settings::standard()),
      m_services(PlatformServices::create(explainPasting)),
      m_recognizer(std::make_unique<TesseractRecognizer>(m_clock)),
      m_store(std::make_unique<ClipStore>(dataDir, m_settings, m_clock, *m_services.appIcons))
{
    // A bare pointer: m_recognizer stays the owner.
    m_store->setRecognizer(m_recognizer.get());
}

// Defined here because deleting the members held by unique_ptr needs their complete types, which
// the includes above supply.
AppDelegate::~AppDelegate() = default;

void AppDelegate::start()
{
    m_shelf = std::make_unique<ShelfStore>(m_store->dir(), *m_services.pasteboard, m_clock);
    m_model = std::make_unique<NotchModel>(*m_store);
    m_panel =
        std::make_unique<PanelWidget>(*m_services.workspace, *m_services.windowInput, *m_model);
    m_notch = std::make_unique<NotchController>(*m_model, *m_store, *m_shelf, *m_services.screens,
                                                *m_panel, m_clock, m_settings);
    connectPanel(*m_panel, *m_notch);
    if (m_options.snapshotPath) {
        // Only the picture: no watcher, hot key, tray icon or recognition.
        renderSnapshot();
        return;
    }
    // The first peek or open must not wait for the spelling dictionaries.
    SmartCache::shared().setOpensDictionariesAside(true);
    // Without a tray host the status menu opens from a button of the panel.
    TabBar::ShowMenu showMenu;
    if (!TrayIcon::available())
        showMenu = [this](const QPoint& at) {
            if (m_tray)
                m_tray->popup(at);
        };
    m_panel->setContent(new NotchRoot({.model = m_notch->model(),
                                       .history = *m_store,
                                       .shelf = *m_shelf,
                                       .actions = m_notch->makeActions(),
                                       .settings = m_settings,
                                       .smart = SmartCache::shared(),
                                       .thumbnails = Thumbnails::shared()},
                                      {.motion = &m_panel->motion(),
                                       .drawsShadow = m_panel->composited(),
                                       .showMenu = std::move(showMenu)}));

    // What the open panel built and dropped on its way (a first open's
    // fonts and lists, its last frames, a search's folded texts) is given
    // back once it has rested a moment.
    connect(&m_panel->motion(), &ShapeMotion::frame, this, [this] {
        const ShapeMotion& motion = m_panel->motion();
        if (!motion.moving() &&
            (motion.state() == NotchState::open || motion.previousState() == NotchState::open))
            m_trimHeap = m_clock.after(1s, [] { ::malloc_trim(0); });
    });

    m_shelf->removeLeftovers();
    m_watcher = std::make_unique<ClipboardWatcher>(*m_store, *m_services.pasteboard,
                                                   *m_services.workspace, m_clock);
    m_autoPaste = std::make_unique<AutoPaste>(m_settings, *m_services.keys, m_clock);
    m_notch->onCopy = [this](const ClipItem& item) { return m_watcher->write(item); };
    m_notch->onCopyText = [this](const QString& text) { return m_watcher->writeText(text); };
    m_notch->onPaste = [this](std::chrono::milliseconds sinceCopy) {
        m_autoPaste->pasteIntoFrontApp(sinceCopy);
    };
    m_notch->onRetype = [this](const QList<KeyStroke>& keys, bool afterPaste) {
        if (!m_services.keys->canPaste())
            return;
        if (!afterPaste || !m_settings.flag(SettingsKey::autoPaste)) {
            m_services.keys->typeKeys(keys);
            return;
        }
        // Many programs ask for a paste's content only after its keys, and
        // would put keys that come before the content ahead of it.
        auto waiting = std::make_shared<QList<KeyStroke>>(keys);
        const auto type = [this, waiting] {
            if (!waiting->isEmpty())
                m_services.keys->typeKeys(std::exchange(*waiting, {}));
        };
        m_services.pasteboard->afterNextRead(type);
        m_retypeLimit = m_clock.after(retypeWait, type);
    };
    m_notch->onOpenURL = [](const QUrl& url) { QDesktopServices::openUrl(url); };
    m_notch->onReveal = [](const QString& path) { showInFileManager(path); };

    m_watcher->setOnNewItem([this](const ClipItem& item) {
        m_store->recognizeIfNeeded(
            item, [this](const ClipItem& updated) { m_notch->refreshPeek(updated); });
        if (m_settings.flag(SettingsKey::peekOnCopy))
            m_notch->peek(item);
    });
    // A forgotten secret leaves the clipboard too, unless something else was copied since.
    connect(m_store.get(), &ClipStore::secretsForgotten, this,
            [this](const QList<ClipRecord>& secrets) { m_watcher->clearIfHolding(secrets); });
    m_watcher->setPaused(m_settings.flag(SettingsKey::paused));
    m_watcher->start();
    qCDebug(lcStartup, "watching the clipboard");
    m_backfill = m_clock.after(backfillDelay, [this] { m_store->backfillOCR(); });
    if (m_options.ownsHotKey)
        m_hotKey = std::make_unique<HotKey>(
            *m_services.hotKeys, toggleHotKeyId,
            KeyTable::keysOf(KeyScope::global, KeyCommand::openHistory), [this] {
                // Keys typed right after the press belong to
                // the panel when it opened for them.
                const bool takesKeys = m_notch->toggle();
                m_services.hotKeys->handHeldKeysTo(takesKeys ? m_panel->windowHandle() : nullptr);
            });
    // ...for as long as it is open; then the keyboard is everyone's again.
    connect(&m_notch->model(), &NotchModel::stateChanged, this, [this] {
        if (!m_notch->takesKeys())
            m_services.hotKeys->handHeldKeysTo(nullptr);
    });
    if (m_options.autotest)
        startAutotest();
    createTrayIcon();
    listenForCommands();
    tellHowToUse();
}

// One line for whoever started it by hand, saying what holds in this
// session; without a terminal, only what went wrong, on stderr. (On Wayland
// only the desktop can give a hot key.)
void AppDelegate::tellHowToUse() const
{
    const bool wayland = QGuiApplication::platformName() == u"wayland";
    QString session = wayland ? u"Wayland"_s : u"X11"_s;
    if (!wayland && qEnvironmentVariableIsSet("WAYLAND_DISPLAY"))
        session = u"XWayland"_s;
    const QString desktop = qEnvironmentVariable("XDG_CURRENT_DESKTOP");
    if (!desktop.isEmpty())
        session += u", "_s + desktop;
    const CommandHelp::StartFacts facts{
        .session = session,
        .command = CommandHelp::invocation(QCoreApplication::arguments().value(0)),
        .hotKey = m_hotKey && m_hotKey->registered(),
        .hotKeyElsewhere = !m_options.ownsHotKey,
        .wayland = wayland,
        .tray = TrayIcon::available(),
    };
    if (::isatty(STDOUT_FILENO) == 1)
        std::fputs(CommandHelp::startLine(facts).toUtf8().constData(), stdout);
    else if (!facts.hotKey)
        std::fputs(CommandHelp::noHotKeyLine(facts).toUtf8().constData(), stderr);
}

// Expects snapshotPath to be set. The model must be prepared first, because the rendering reads
// its state.
void AppDelegate::renderSnapshot()
{
    m_notch->prepareSnapshot(m_options.snapshot);
    Snapshot::write(Snapshot::render(m_notch->model(), *m_store, *m_shelf, m_options.snapshot.now),
                    *m_options.snapshotPath);
    // Queued, so start() returns before the program is told to end.
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
}

// The desktop check is passed as a function, so it is answered anew at each call rather than once
// here.
void AppDelegate::startAutotest()
{
    m_autotest = std::make_unique<Autotest>(Autotest::Parts{
        .clock = m_clock,
        .notch = *m_notch,
        .panel = *m_panel,
        .panelOnActiveDesktop =
            [this] { return m_services.windowInput->onCurrentDesktop(m_panel->windowHandle()); },
        .pasteboard = *m_services.pasteboard,
        .quit = [] { QCoreApplication::quit(); },
    });
    m_autotest->run();
}

void AppDelegate::createTrayIcon()
{
    m_login = std::make_unique<LoginItem>(LoginItem::forThisProgram());
    m_statusMenu = std::make_unique<StatusMenu>(StatusMenu::Parts{
        .store = *m_store,
        .settings = m_settings,
        .watcher = *m_watcher,
        .autoPaste = *m_autoPaste,
        .keys = *m_services.keys,
        .login = *m_login,
        .openHistory = [this] { m_notch->open(false); },
        .languageChanged =
            [this] {
                Lang::refresh();
                m_notch->model().changeLanguage();
            },
        .revealData = [this] { showInFileManager(m_store->dir()); },
        .importHistory = [this] { ImportDialog::run(*m_store, showMessage); },
        .quit = [] { QCoreApplication::quit(); },
        .alert = showAlert,
    });
    m_tray = std::make_unique<TrayIcon>(*m_statusMenu);
    // Told once when saving starts failing; the tooltip keeps it until a save succeeds.
    connect(m_store.get(), &ClipStore::saveProblemChanged, this, [this](const QString& problem) {
        m_tray->setProblem(TrayIcon::Problem::history,
                           problem.isEmpty() ? problem
                                             : tr("Cannot save the history: %1").arg(problem));
    });
    m_services.pasteboard->notifyRecordingProblems([this](const QString& problem) {
        m_tray->setProblem(TrayIcon::Problem::recording, problem);
    });
    connect(m_shelf.get(), &ShelfStore::saveProblemChanged, this, [this](const QString& problem) {
        m_tray->setProblem(TrayIcon::Problem::shelf,
                           problem.isEmpty() ? problem
                                             : tr("Cannot save the shelf: %1").arg(problem));
    });
}

void AppDelegate::listenForCommands()
{
    m_commands = std::make_unique<AgentCommands>(AgentCommands::Parts{
        .store = *m_store,
        .shelf = *m_shelf,
        .notch = *m_notch,
        .watcher = *m_watcher,
        .settings = m_settings,
        .clock = m_clock,
        // After this turn of the loop, so the reply goes out first.
        .quit = [] { QTimer::singleShot(0, qApp, &QCoreApplication::quit); },
    });
    m_server = std::make_unique<AgentServer>(
        [this](const AgentProtocol::Request& request) { return m_commands->perform(request); },
        m_clock);
    if (const auto failure = m_server->listen(m_socketPath))
        qWarning("kestrova: the command line cannot reach this instance: %s", qPrintable(*failure));
}

// May be called more than once, at logout and again on quitting, and even before start(): it
// touches only the store, which the constructor made.
void AppDelegate::saveNow()
{
    m_store->saveNow();
}

void AppDelegate::quitting()
{
    // Secrets end with the program, and leave the clipboard with it.
    m_store->forgetSecrets();
    m_store->saveNow();
}
