#include "../common/RunLumetra.h"
#include "TestFtpServer.h"
#include "update/LMUpdater.h"
#include "update/_LMCurl.h"

#include <QFileInfo>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

Q_DECLARE_METATYPE(LMUpdateFailure)

// The server address as the deployment writes it, the version text as the
// server writes it, and the check and the installer download, run against a
// real FTP server by the updater and by the program's command line.
class TestUpdater : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        qRegisterMetaType<LMUpdateFailure>();
        qunsetenv("LUMETRA_UPDATE_URL");
    }

    void init()
    {
        m_local = std::make_unique<QTemporaryDir>();
        m_config = LMUpdateConfig::fromDeployment();
        m_config.localFolder = m_local->filePath(QStringLiteral("lumetra/"));
        m_config.stallTimeoutMs = 1500;
    }

    void cleanup() { m_local.reset(); }

    void parse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("port");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("directory");
        QTest::addColumn<QString>("shown"); // redacted()
        const QString none;
        QTest::newRow("full") << "ftp://me%40x.org:s3cret@updates.example.com:2121/lumetra/win/"
                              << true << "updates.example.com" << 2121 << "me@x.org"
                              << "s3cret"
                              << "lumetra/win/"
                              << "ftp://me%40x.org@updates.example.com:2121/lumetra/win/";
        QTest::newRow("encoded password")
            << "ftp://u:p%40ss%3Aw%2Frd@10.0.0.5/rel" << true << "10.0.0.5" << 21 << "u"
            << "p@ss:w/rd"
            << "rel/"
            << "ftp://u@10.0.0.5/rel/";
        QTest::newRow("login directory, padded") << "  ftp://u:Geheim99@host/ \n"
                                                 << true << "host" << 21 << "u"
                                                 << "Geheim99" << none << "ftp://u@host/";
        QTest::newRow("anonymous")
            << "ftp://host" << true << "host" << 21 << none << none << none << "ftp://host/";
        const struct {
            const char *name, *text;
        } rejected[] = {{"not ftp", "http://u:p@host/"},
                        {"no host", "ftp:///dir/"},
                        {"a query", "ftp://u:p@host/?x=1"},
                        {"not an address", "updates.example.com"}};
        for (const auto &r : rejected)
            QTest::newRow(r.name) << r.text << false << none << 0 << none << none << none << none;
    }

    void parse()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        const std::optional<LMUpdateAddress> address = LMUpdateAddress::parse(text);
        QCOMPARE(bool(address), valid);
        if (!valid)
            return;
        QTEST(address->host, "host");
        QTEST(address->port, "port");
        QTEST(address->user, "user");
        QTEST(address->password, "password");
        QTEST(address->directory, "directory");
        QTEST(address->redacted(), "shown");
        // Neither what is shown nor what goes to the transfer carries the password.
        if (!address->password.isEmpty()) {
            QVERIFY(!address->redacted().contains(address->password));
            QVERIFY(!address->urlOf(QStringLiteral("v.txt")).contains(address->password.toUtf8()));
            QVERIFY(!address->urlOf(QStringLiteral("v.txt"))
                         .contains(QUrl::toPercentEncoding(address->password)));
        }
        QVERIFY(address->urlOf(QStringLiteral("v.txt"))
                    .endsWith('/' + address->directory.toUtf8() + "v.txt"));
    }

    void check_data()
    {
        QTest::addColumn<QByteArray>("served"); // the version file
        // "up", "stall", "blank line", "refused", "tls", "untrusted"
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("directory");
        QTest::addColumn<int>("failure"); // -1: the check completes
        QTest::addColumn<bool>("newer");
        const QByteArray same("01.00.00.07");
        const QString up = QStringLiteral("up"), none;
        const int ok = -1;
        // Refusals and failures as the user meets them are the command's and
        // tst_updatedialog's.
        QTest::newRow("same version") << same << up << none << ok << false;
        // Some servers welcome with several lines, one of them a bare line feed.
        QTest::newRow("another version, a welcome with an empty line")
            << QByteArray("01.00.00.08\n") << QStringLiteral("blank line") << none << ok << true;
        QTest::newRow("empty version file")
            << QByteArray("\n") << up << none << int(LMUpdateFailure::Broken) << false;
        QTest::newRow("missing directory") << same << up << QStringLiteral("releases/")
                                           << int(LMUpdateFailure::MissingFile) << false;
        QTest::newRow("server stalls")
            << same << QStringLiteral("stall") << none << int(LMUpdateFailure::Timeout) << false;
        QTest::newRow("libcurl refuses the transfer")
            << same << QStringLiteral("refused") << none << int(LMUpdateFailure::Broken) << false;
        // A server that offers TLS gets the login over it; its certificate must be trusted.
        QTest::newRow("over TLS") << same << QStringLiteral("tls") << none << ok << false;
        QTest::newRow("over TLS, certificate not trusted")
            << same << QStringLiteral("untrusted") << none << int(LMUpdateFailure::Untrusted)
            << false;
    }

    void check()
    {
        QFETCH(QByteArray, served);
        QFETCH(QString, server);
        QFETCH(QString, directory);
        QFETCH(int, failure);
        QFETCH(bool, newer);
        TestFtpServer ftp;
        QVERIFY(ftp.serve(m_config.versionFile, served));
        // A stale, longer file from an earlier check: a success replaces it whole.
        QVERIFY(QDir().mkpath(m_config.localFolder));
        QFile old(m_config.localFolder + m_config.versionFile);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("01.00.00.06 and a long tail from some older file");
        old.close();
        QStringList options;
        QTemporaryDir keys;
        if (server == QLatin1String("tls") || server == QLatin1String("untrusted")) {
            const QString cert = keys.filePath(QStringLiteral("cert.pem"));
            const QString key = keys.filePath(QStringLiteral("key.pem"));
            QVERIFY(TestFtpServer::makeCertificate(cert, key));
            // This server refuses a login that is not made over TLS.
            options << QStringLiteral("--tls") << cert << key;
            m_config.caFile = server == QLatin1String("tls") ? cert : QString();
        } else if (server == QLatin1String("stall")) {
            options << QStringLiteral("--stall");
        } else if (server == QLatin1String("blank line")) {
            options << QStringLiteral("--blankline");
        }
        QVERIFY(ftp.start(options));
        m_config.address =
            LMUpdateAddress::parse(ftp.address(TestFtpServer::password(), directory));
        QVERIFY(m_config.address);
        // libcurl turning the transfer down (out of memory, say) before it begins.
        auto *curl = const_cast<_LMCurl *>(_LMCurl::get());
        QVERIFY(curl);
        const auto addHandle = curl->multi_add_handle;
        const auto restore = qScopeGuard([&] { curl->multi_add_handle = addHandle; });
        if (server == QLatin1String("refused"))
            curl->multi_add_handle = [](CURLM *, CURL *) { return CURLM_OUT_OF_MEMORY; };

        LMUpdater updater(m_config);
        QSignalSpy loggedIn(&updater, &LMUpdater::signal_loggedIn);
        const Ending end = runToEnd(updater, &LMUpdater::check);
        QCOMPARE(end.ends, 1);
        QCOMPARE(end.failure ? int(*end.failure) : -1, failure);
        QVERIFY(!updater.isRunning());
        QCOMPARE(updater.usedTls(), server == QLatin1String("tls"));
        if (failure < 0) {
            QCOMPARE(end.newer, newer);
            QCOMPARE(end.version, LMUpdater::versionFrom(served));
            QCOMPARE(loggedIn.count(), 1);
            QVERIFY(old.open(QIODevice::ReadOnly));
            QCOMPARE(old.readAll(), served);
            QCOMPARE(downloads(), QStringList{m_config.versionFile});
        } else {
            // A failed check leaves no half-written file behind.
            for (const QString &name : downloads())
                QVERIFY2(!name.startsWith(m_config.versionFile + QLatin1Char('.')),
                         qPrintable(name));
        }
    }

    void installerArrivesWhole_data()
    {
        QTest::addColumn<QStringList>("server");
        QTest::newRow("a server that tells sizes") << QStringList();
        QTest::newRow("a server that tells none") << QStringList{"--nosize"};
    }

    // The installer arrives whole, into a folder only this user may write, and
    // runnable by its owner alone; a change to it afterwards is noticed.
    void installerArrivesWhole()
    {
        QFETCH(QStringList, server);
        QByteArray installer = "#!/bin/sh\nexit 0\n";
        for (int i = 0; installer.size() < 3 * 1024 * 1024; ++i)
            installer += QByteArray::number(qint64(i) * 7919) + ' ';
        TestFtpServer ftp;
        QVERIFY(ftp.serve(m_config.installerName, installer));
        QVERIFY(ftp.start(server));
        m_config.address = LMUpdateAddress::parse(ftp.address());
        LMUpdater updater(m_config);
        QSignalSpy progress(&updater, &LMUpdater::signal_progress);
        QSignalSpy downloading(&updater, &LMUpdater::signal_downloading);
        const Ending end = runToEnd(updater, &LMUpdater::downloadInstaller);
        QVERIFY(!end.failure);
        QCOMPARE(end.installer, m_config.localFolder + m_config.installerName);
        QFile arrived(end.installer);
        QVERIFY(arrived.open(QIODevice::ReadOnly));
        QCOMPARE(arrived.readAll(), installer);
        const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                          QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
        QVERIFY(arrived.permissions() & QFile::ExeOwner);
        QCOMPARE(arrived.permissions() & others, QFile::Permissions());
        QCOMPARE(QFileInfo(m_config.localFolder).permissions() & others, QFile::Permissions());
        QVERIFY(updater.installerUnchanged(end.installer));
        arrived.close();
        QVERIFY(arrived.open(QIODevice::Append));
        arrived.write("echo swapped\n");
        arrived.close();
        QVERIFY(!updater.installerUnchanged(end.installer));
        QCOMPARE(downloads(), QStringList{m_config.installerName});
        QCOMPARE(downloading.count(), 1);
        QCOMPARE(downloading.first().first().toString(), m_config.installerName);
        QVERIFY(!progress.isEmpty());
        QCOMPARE(progress.last().at(0).toLongLong(), qint64(installer.size()));
        // A server that tells no size leaves the total unknown on the way.
        QCOMPARE(progress.last().at(1).toLongLong(),
                 server.isEmpty() ? qint64(installer.size()) : 0);
    }

    void interruptedDownloadLeavesNothing_data()
    {
        QTest::addColumn<bool>("cancel");
        QTest::newRow("the server goes away") << false;
        // From inside the transfer's own progress report: the end waits for curl's return.
        QTest::newRow("cancelled on the way") << true;
    }

    void interruptedDownloadLeavesNothing()
    {
        QFETCH(bool, cancel);
        TestFtpServer ftp;
        QVERIFY(ftp.serve(m_config.installerName, QByteArray(2 * 1024 * 1024, 'x')));
        QVERIFY(ftp.start({"--rate", "262144"}));
        m_config.address = LMUpdateAddress::parse(ftp.address());
        LMUpdater updater(m_config);
        // A part of the way through.
        connect(&updater, &LMUpdater::signal_progress, this, [&](qint64 received) {
            if (received <= 300000)
                return;
            if (cancel)
                updater.cancel();
            else
                ftp.stop();
        });
        const Ending end = runToEnd(updater, &LMUpdater::downloadInstaller);
        QCOMPARE(end.ends, 1);
        QVERIFY(end.failure);
        if (cancel)
            QCOMPARE(*end.failure, LMUpdateFailure::Aborted);
        else
            QVERIFY2(*end.failure == LMUpdateFailure::Broken ||
                         *end.failure == LMUpdateFailure::Incomplete,
                     qPrintable(QString::number(int(*end.failure))));
        QVERIFY(!updater.isRunning());
        QCOMPARE(downloads(), QStringList());
    }

    // lumetra --check-update as a script runs it: no display, one line, an exit
    // code; the address from the settings file, or from the environment over it.
    void command_data()
    {
        QTest::addColumn<QByteArray>("served");   // the version file
        QTest::addColumn<QString>("stored");      // the settings' address: "right", "wrong", "bad"
        QTest::addColumn<QString>("environment"); // LUMETRA_UPDATE_URL, the same way
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("line"); // standard output for 0 and 3, the last error line for 1
        const QString none;
        QTest::newRow("latest, with a line break")
            << QByteArray("01.00.00.07\r\n") << "right" << none << 0
            << "Lumetra 01.00.00.07 is the latest version";
        QTest::newRow("another release, the environment over the settings")
            << QByteArray("01.00.00.08\n") << "bad"
            << "right" << 3 << "Lumetra 01.00.00.08 is available (this is 01.00.00.07)";
        QTest::newRow("wrong password")
            << QByteArray("01.00.00.07") << none << "wrong" << 1
            << "lumetra: update check failed: The update server refused the login.";
        // Refused before any transfer, so before the command waits for one.
        QTest::newRow("not an ftp address")
            << QByteArray("01.00.00.07") << "bad" << none << 1
            << "lumetra: update check failed: The update server's address is not a valid ftp://";
    }

    void command()
    {
        QFETCH(QByteArray, served);
        QFETCH(QString, stored);
        QFETCH(QString, environment);
        QFETCH(int, code);
        QFETCH(QString, line);
        TestFtpServer ftp;
        QVERIFY(ftp.serve(m_config.versionFile, served));
        QVERIFY(ftp.start());
        const auto address = [&ftp](const QString &how) {
            if (how == QLatin1String("bad"))
                return QStringLiteral("ftps//127.0.0.1/");
            return how == QLatin1String("wrong") ? ftp.address(QStringLiteral("not-the-password"))
                                                 : ftp.address();
        };

        QSettings settings(QStringLiteral("Lumetra"), QStringLiteral("Lumetra"));
        settings.clear();
        if (!stored.isEmpty())
            settings.setValue(QStringLiteral("update/address"), address(stored));
        settings.sync();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("LUMETRA_UPDATE_URL"));
        if (!environment.isEmpty())
            env.insert(QStringLiteral("LUMETRA_UPDATE_URL"), address(environment));
        // With the trace on: not even the trace may show the password.
        env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("lumetra.update.debug=true"));

        const LumetraRun run = runLumetra({QStringLiteral("--check-update")}, env);
        const QString &out = run.out, &err = run.err;
        QCOMPARE(run.code, code);
        if (code == 1) {
            QVERIFY(out.isEmpty());
            const QStringList lines = err.trimmed().split(QLatin1Char('\n'));
            QVERIFY2(lines.last().startsWith(line), qPrintable(err));
            QCOMPARE(err.count(QStringLiteral("update check failed")), 1);
        } else {
            QCOMPARE(out, line + QLatin1Char('\n'));
        }
        for (const QString &secret :
             {TestFtpServer::password(), QStringLiteral("not-the-password"),
              QString::fromLatin1(QUrl::toPercentEncoding(TestFtpServer::password()))}) {
            QVERIFY2(!out.contains(secret), qPrintable(out));
            QVERIFY2(!err.contains(secret), qPrintable(err));
        }
        // The trace did run: what was checked was really logged.
        QVERIFY2(err.contains(QStringLiteral("lumetra.update")), qPrintable(err));
    }

private:
    // The folder's entries, temporary ones included.
    QStringList downloads() const
    {
        return QDir(m_config.localFolder).entryList(QDir::Files | QDir::Hidden);
    }
    // Runs until the updater reports an end; the failure, if it was one.
    struct Ending {
        int ends = 0;
        std::optional<LMUpdateFailure> failure;
        bool newer = false;
        QString version, installer;
    };
    Ending runToEnd(LMUpdater &updater, void (LMUpdater::*start)());

    std::unique_ptr<QTemporaryDir> m_local;
    LMUpdateConfig m_config;
};

TestUpdater::Ending TestUpdater::runToEnd(LMUpdater &updater, void (LMUpdater::*start)())
{
    auto ending = std::make_shared<Ending>();
    connect(&updater, &LMUpdater::signal_checked, this, [ending](bool newer, const QString &v) {
        ++ending->ends;
        ending->newer = newer;
        ending->version = v;
    });
    connect(&updater, &LMUpdater::signal_installerReady, this, [ending](const QString &path) {
        ++ending->ends;
        ending->installer = path;
    });
    connect(&updater, &LMUpdater::signal_failed, this, [ending](LMUpdateFailure f) {
        ++ending->ends;
        ending->failure = f;
    });
    (updater.*start)();
    [&] { QTRY_VERIFY_WITH_TIMEOUT(ending->ends > 0, 20000); }();
    QTest::qWait(50); // a second ending would show up now
    return *ending;
}

QTEST_GUILESS_MAIN(TestUpdater)

#include "tst_updater.moc"
