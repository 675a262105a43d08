#pragma once

#include <QProcess>
#include <QTemporaryDir>

// One run of the real program with its own folders.
class Program
{
public:
    Program(const QTemporaryDir& home, bool ownDataFolder,
            const QList<std::pair<QString, QString>>& extraEnvironment = {})
    {
        using namespace Qt::StringLiterals;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"XDG_CONFIG_HOME"_s, home.path() + u"/config");
        environment.insert(u"XDG_DATA_HOME"_s, home.path() + u"/data");
        environment.insert(u"XDG_RUNTIME_DIR"_s, home.path());
        environment.insert(u"KESTROVA_LANG"_s, u"en"_s);
        if (ownDataFolder)
            environment.insert(u"KESTROVA_DATA_DIR"_s, home.path() + u"/own");
        else
            environment.remove(u"KESTROVA_DATA_DIR"_s);
        for (const auto& [name, value] : extraEnvironment)
            environment.insert(name, value);
        m_process.setProcessEnvironment(environment);
        // A pointer resting on the top centre would open the panel by hover.
        QProcess::execute(u"xdotool"_s, {u"mousemove"_s, u"10"_s, u"700"_s});
        m_process.start(QStringLiteral(KESTROVA_PROGRAM), {});
        m_process.waitForStarted(5000);
    }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program()
    {
        m_process.kill();
        m_process.waitForFinished(3000);
    }
    QProcess& process() { return m_process; }
    // The environment the program runs in, for commands sent to it.
    QProcessEnvironment environment() const { return m_process.processEnvironment(); }

private:
    QProcess m_process;
};
