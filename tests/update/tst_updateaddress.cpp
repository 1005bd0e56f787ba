#include "update/LMUpdateAddress.h"
#include "update/LMUpdater.h"

#include <QTest>

// The server address as the deployment writes it, and the version text as
// the server writes it; where the address comes from is tst_updatecommand's.
class TestUpdateAddress : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void parse_data();
    void parse();
    void versionText_data();
    void versionText();
};

void TestUpdateAddress::parse_data()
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
    QTest::newRow("full") << "ftp://me%40x.org:s3cret@updates.example.com:2121/lumetra/win/" << true
                          << "updates.example.com" << 2121 << "me@x.org"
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
    QTest::newRow("anonymous") << "ftp://host" << true << "host" << 21 << none << none << none
                               << "ftp://host/";
    const struct {
        const char *name, *text;
    } rejected[] = {{"not ftp", "http://u:p@host/"},
                    {"no host", "ftp:///dir/"},
                    {"a query", "ftp://u:p@host/?x=1"},
                    {"not an address", "updates.example.com"}};
    for (const auto &r : rejected)
        QTest::newRow(r.name) << r.text << false << none << 0 << none << none << none << none;
}

void TestUpdateAddress::parse()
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

void TestUpdateAddress::versionText_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("version");
    QTest::newRow("bare") << QByteArray("01.00.00.07") << "01.00.00.07";
    QTest::newRow("line break") << QByteArray("01.00.00.07\n") << "01.00.00.07";
    QTest::newRow("Windows line end, blanks") << QByteArray(" \t01.00.00.08\r\n") << "01.00.00.08";
    QTest::newRow("up to a zero byte") << QByteArray("01.00.00.07\0rest", 16) << "01.00.00.07";
    QTest::newRow("inner blank stays") << QByteArray("1.0 beta\n") << "1.0 beta";
    QTest::newRow("only white space") << QByteArray(" \n") << "";
}

void TestUpdateAddress::versionText()
{
    QFETCH(QByteArray, bytes);
    QTEST(LMUpdater::versionFrom(bytes), "version");
}

QTEST_GUILESS_MAIN(TestUpdateAddress)
#include "tst_updateaddress.moc"
