// A script for tools/drive, read one step at a time.
#pragma once

#include <QStringList>

#include <istream>
#include <optional>

namespace korvine::guida {

struct Passo {
    int Riga = 0;
    QString Verbo;
    QString Argomenti;
    QString Blocco; ///< The lines between a bare `python` or `until` and its `end`.
};

/// What a step throws when it cannot be done.
struct Fallimento {
    QString Motivo;
};

class Copione {
public:
    explicit Copione(std::istream& ingresso) : m_ingresso(ingresso) {}

    /// The step that `Prendi` will give; null at the end.
    const Passo* Prossimo();
    std::optional<Passo> Prendi();

private:
    std::optional<QString> LeggiRiga();
    QString LeggiBlocco();

    std::istream& m_ingresso;
    int m_riga = 0;
    std::optional<Passo> m_prossimo;
};

QString SenzaVirgolette(const QString& testo);
/// Removes the first word, or quoted phrase, from `testo` and gives it.
QString StaccaParola(QString& testo);
/// Removes the last word from `testo` if it is `parola`.
bool StaccaOpzione(QString& testo, const QString& parola);
/// The numbers of a text, parted by commas or blanks. Fails unless there are `quanti`.
QList<double> Numeri(const QString& testo, int quanti);

} // namespace korvine::guida
