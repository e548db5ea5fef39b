// Compact JSON text, written as it goes.
#pragma once

#include <QByteArray>
#include <QString>

/// Writes UTF-8 JSON straight into one buffer. For the many small objects of an entry this is several times quicker
/// than building a QJsonObject and converting it, and what it writes reads back through QJsonDocument the same way.
/// The caller keeps the nesting right: a key before each value in an object, and every container closed.
class JsonWriter {
public:
    void BeginObject();
    void EndObject();
    void BeginArray();
    void EndArray();
    void Key(QLatin1StringView key);

    void Value(qint64 number);
    void Value(int number) { Value(qint64{number}); }
    void Value(bool truth);
    void Value(double number);
    void Value(QStringView text);
    /// A value that is JSON text already.
    void Encoded(QByteArrayView json);

    const QByteArray& Text() const { return m_text; }
    QByteArray Take() { return std::move(m_text); }

private:
    /// Puts the comma before every element of a container but the first.
    void Separate();
    void Quoted(QByteArrayView utf8);

    QByteArray m_text;
    bool m_afterElement = false;
};
