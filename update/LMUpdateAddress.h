#pragma once

#include <QString>

#include <optional>

// Where the update files live: an ftp://user:password@host[:port]/directory/
// address taken apart. The password is only ever handed to the transfer;
// everything that is shown or logged uses redacted().
struct LMUpdateAddress {
    QString host;
    int port = 21;
    QString user;
    QString password;
    QString directory; // relative to the login directory, ends in "/" unless empty

    // Empty when `text` is not an ftp address with a host.
    static std::optional<LMUpdateAddress> parse(const QString &text);

    // The address with the password left out, for messages and logs.
    QString redacted() const;
    // The address of `file` in the directory, without user or password.
    QByteArray urlOf(const QString &file) const;
};
