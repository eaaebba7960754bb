#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace zerin {

class IStartupHost;
class SingleInstanceLock;

struct StartupOptions
{
    // The data folder (ending with "/"); resolveDataFolder() by default.
    QString dataFolder;
    // Folders of an old installation whose data may be taken over, tried in
    // this order. None on Linux.
    QStringList oldInstallFolders;
    // Removes the temporary files that an interrupted backup or restore left;
    // run once the data folder and the database name are known, before the
    // database opens. None by default.
    std::function<void()> removeLeftovers = {};
};

// The program's start-up, run once before the main window is used: it refuses a
// second instance, prepares the data folder and the INI file, takes over an old
// installation on request, reads the settings into the program-wide values,
// connects the database, seeds the first records, unpacks the start-up archive,
// shows the main window and opens the start level.
//
// Every message goes through the prompt service, so tests run the whole
// sequence against a temporary data folder with scripted answers.
class StartupSequence final
{
public:
    enum class Outcome
    {
        Refused,   // another instance runs: nothing was touched, the program ends
        Ended,     // an error ended the sequence early (it was shown)
        Completed, // every step ran
    };

    explicit StartupSequence(StartupOptions options = defaultOptions());
    ~StartupSequence();
    StartupSequence(const StartupSequence&) = delete;
    StartupSequence& operator=(const StartupSequence&) = delete;

    static StartupOptions defaultOptions();
    // The old installation folders of this platform.
    static QStringList defaultOldInstallFolders();

    // Runs the sequence for the main window `host`. The single-instance lock is
    // held as long as this object lives.
    Outcome run(IStartupHost& host);

    // What the run reached, for the main window's shutdown and for tests.
    bool registeredMainWindow() const { return m_registered; }
    QString description() const { return m_strBeschreibung; }
    // The start level read from "StartBE" (before CheckStartBE).
    qint64 startLevel() const { return m_startLevel; }

    // The start-up archive "Anwender-Ordner.zip" in the data folder: unpacked
    // into it and deleted; kept when unpacking failed.
    void ImportAnwenderOrdner();
    void setAsideFailedArchive();
    bool UnzipAnwenderOrdner();

    // The INI section of a computer name: the trimmed name, "(local)" when empty.
    static QString sectionFor(const QString& computerName);

private:
    void prepareFolders();
    void prepareIniFile();
    void takeOverOldInstallation();
    void readSettings();
    void buildConnection();
    bool connectDatabase();
    void seedBE5Datei();
    void seedPracticePictures();
    void checkSerialPort();
    void readStartLevelAndCodeDigits();

    StartupOptions m_options;
    std::unique_ptr<SingleInstanceLock> m_lock;
    QString m_strBeschreibung;
    bool m_registered = false;
    qint64 m_startLevel = 0;
};

} // namespace zerin
