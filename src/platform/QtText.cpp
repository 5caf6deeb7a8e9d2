/*
 * Converts texts both ways at the widget boundary; writing always gives UTF-8, so Latin-1 bytes
 * read in come back changed.
 */
#include "platform/QtText.h"

#include <QStringDecoder>

QString ToQString(const std::string& text)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString result = decoder.decode(QByteArrayView(text.data(), qsizetype(text.size())));
    if (decoder.hasError())
        return QString::fromLatin1(text.data(), qsizetype(text.size()));
    return result;
}

std::string FromQString(const QString& text)
{
    return text.toStdString();
}
