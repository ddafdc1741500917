// How an operation says that it failed, and why.
#pragma once

#include "platform/Traduttore.h"

#include <QString>

#include <optional>
#include <stdexcept>

namespace korvine {

/// A failure with a text fit for the user. Parsers throw it; routines that others call answer with an `Esito`.
/// The text is translated here; one that holds values comes from `TraduciFormato`.
class Errore : public std::runtime_error {
public:
    explicit Errore(const QString& motivo) : std::runtime_error(TraduciStringa(motivo).toStdString()) {}
    QString Motivo() const { return QString::fromUtf8(what()); }
};

/// Success (`return {};`) or the reason of a failure (`return Errore("...");`).
class [[nodiscard]] Esito {
public:
    Esito() = default;
    Esito(const Errore& errore) : m_motivo(errore.Motivo()) {}

    explicit operator bool() const { return !m_motivo; }
    QString Motivo() const { return m_motivo.value_or(QString()); }

private:
    std::optional<QString> m_motivo;
};

/// A value, or the reason why there is none.
template <class T>
class [[nodiscard]] Risultato : public Esito {
public:
    Risultato(T valore) : m_valore(std::move(valore)) {}
    Risultato(const Errore& errore) : Esito(errore) {}

    T& operator*() { return m_valore.value(); }
    const T& operator*() const { return m_valore.value(); }
    T* operator->() { return &**this; }
    const T* operator->() const { return &**this; }

private:
    std::optional<T> m_valore;
};

} // namespace korvine
