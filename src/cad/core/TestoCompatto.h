// A string that takes one pointer while it is empty, for the text fields of records that most entities leave blank.
#pragma once

#include <QString>

#include <memory>

namespace korvine {

/// Reads as a `const QString&` and is assigned like one. A record's content is one, and a QString of its own would take
/// three times the room.
class TestoCompatto {
public:
    TestoCompatto() = default;
    TestoCompatto(const QString& testo) { *this = testo; }
    TestoCompatto(const char* testo) : TestoCompatto(QString(testo)) {}
    TestoCompatto(const TestoCompatto& altro) : TestoCompatto(altro.Testo()) {}
    TestoCompatto(TestoCompatto&&) noexcept = default;

    TestoCompatto& operator=(const TestoCompatto& altro) { return *this = altro.Testo(); }
    TestoCompatto& operator=(TestoCompatto&&) noexcept = default;
    TestoCompatto& operator=(const QString& testo)
    {
        if (testo.isEmpty())
            m_testo.reset();
        else if (m_testo)
            *m_testo = testo;
        else
            m_testo = std::make_unique<QString>(testo);
        return *this;
    }
    TestoCompatto& operator=(const char* testo) { return *this = QString(testo); }

    const QString& Testo() const { return m_testo ? *m_testo : Vuoto(); }
    operator const QString&() const { return Testo(); }

    TestoCompatto& operator+=(const QString& testo) { return *this = Testo() + testo; }

    bool isEmpty() const { return !m_testo; }
    qsizetype size() const { return Testo().size(); }

    friend bool operator==(const TestoCompatto& a, const TestoCompatto& b) { return a.Testo() == b.Testo(); }
    friend bool operator==(const TestoCompatto& a, const QString& b) { return a.Testo() == b; }
    friend bool operator==(const TestoCompatto& a, QLatin1StringView b) { return a.Testo() == b; }
    friend bool operator==(const TestoCompatto& a, const char* b) { return a.Testo() == b; }
    friend QString operator+(const TestoCompatto& a, const QString& b) { return a.Testo() + b; }
    friend QString operator+(const QString& a, const TestoCompatto& b) { return a + b.Testo(); }

private:
    static const QString& Vuoto()
    {
        static const QString vuoto;
        return vuoto;
    }

    std::unique_ptr<QString> m_testo;
};

} // namespace korvine
