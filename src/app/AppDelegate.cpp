#include "app/AppDelegate.h"

#include "base/Lang.h"
#include "history/AutoPaste.h"
#include "history/ClipStore.h"
#include "history/ClipboardWatcher.h"
#include "history/DataFolder.h"
#include "history/TextRecognizer.h"
#include "notch/NotchController.h"
#include "notch/PanelWidget.h"
#include "shelf/ShelfStore.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QMessageBox>
#include <QUrl>

namespace {

using namespace std::chrono_literals;

constexpr auto backfillDelay = 3000ms;

void explainPasting()
{
    QMessageBox::information(
        nullptr, QStringLiteral("Kestrova"),
        L("Автовставка недоступна: этот X-сервер не принимает синтетические нажатия (XTest).",
          "Auto-paste is unavailable: this X server does not accept synthetic key presses "
          "(XTest)."));
}

} // namespace

AppDelegate::AppDelegate()
    : m_settings(Settings::standard()), m_services(PlatformServices::create(explainPasting)),
      m_recognizer(std::make_unique<TesseractRecognizer>()),
      m_store(std::make_unique<ClipStore>(DataFolder::resolve(m_settings), m_settings, m_clock,
                                          *m_services.appIcons))
{
    m_store->setRecognizer(m_recognizer.get());
}

AppDelegate::~AppDelegate() = default;

void AppDelegate::applicationDidFinishLaunching()
{
    m_shelf = std::make_unique<ShelfStore>(m_store->dir(), *m_services.pasteboard,
                                           ShelfStore::Executor{}, [] { QApplication::beep(); });
    m_panel = std::make_unique<PanelWidget>(*m_services.workspace);
    m_notch = std::make_unique<NotchController>(*m_store, *m_shelf, *m_services.screens, *m_panel,
                                                m_clock, m_settings);
    m_panel->attach(*m_notch);

    m_watcher = std::make_unique<ClipboardWatcher>(*m_store, *m_services.pasteboard,
                                                   *m_services.workspace, m_clock);
    m_autoPaste = std::make_unique<AutoPaste>(m_settings, *m_services.keys, m_clock);
    m_notch->onCopy = [this](const ClipItem& item) { m_watcher->write(item); };
    m_notch->onCopyText = [this](const QString& text) { m_watcher->writeText(text); };
    m_notch->onPaste = [this] { m_autoPaste->pasteIntoFrontApp(); };
    m_notch->onOpenURL = [](const QUrl& url) { QDesktopServices::openUrl(url); };
    m_notch->onReveal = [](const QString& path) {
        // The folder holding the file; a file manager selects it where it can.
        QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absolutePath()));
    };

    m_watcher->setOnNewItem([this](const ClipItem& item) {
        m_store->recognizeIfNeeded(
            item, [this](const ClipItem& updated) { m_notch->refreshPeek(updated); });
        if (m_settings.flag(SettingsKey::peekOnCopy))
            m_notch->peek(item);
    });
    m_watcher->setPaused(m_settings.flag(SettingsKey::paused));
    m_watcher->start();
    m_backfill = m_clock.after(backfillDelay, [this] { m_store->backfillOCR(); });
    m_services.hotKeys->grabSuperShiftV([this] { m_notch->toggle(); });
}

void AppDelegate::applicationWillTerminate()
{
    m_store->saveNow();
}
