// Fields, alignment, case and replacement in texts. Case changes reach every letter that has a simple other case,
// but for the few whose other case some single-byte page lacks (see Testo.cpp): a name keeps fitting its field.
#pragma once

#include <QString>

#include <limits>

namespace korvine {

/// Without leading and trailing blanks and control characters.
QString TagliaSpazi(const QString& testo);
QStringView VistaSenzaSpazi(QStringView testo);

/// Whether the text holds a line break. For the few letters of most texts of a drawing this plain walk is several
/// times quicker than `QString::contains`, which readies itself for long texts first.
inline bool HaRitornoACapo(QStringView testo)
{
    for (const QChar carattere : testo)
        if (carattere == u'\n')
            return true;
    return false;
}

QString ConvertiMaiuscolo(QString testo);
/// Trimmed and in upper case: the key under which names that differ only in case and outer blanks meet.
QString ChiaveNome(const QString& testo);
/// Trimmed, with each word in lower case but for its first letter.
QString CapitalizzaParole(const QString& testo);

/// Negative, zero or positive as `a` sorts before, with or after `b` once both are in upper case.
int ConfrontaSenzaCaso(const QString& a, const QString& b);
bool UgualiSenzaCaso(const QString& a, const QString& b);

/// Field `numero`, counted from 1; empty when there is none. An empty separator means a comma. Only the first
/// character of a longer separator is skipped: `EstraiCampo` is the routine for those.
QString CampoStringa(const QString& testo, int numero, const QString& separatore = {});
/// Field `numero`, counted from 1, for a separator of any length; empty when there is none.
QString EstraiCampo(const QString& testo, const QString& separatore, int numero);

/// These three give exactly `larghezza` characters: a longer text loses its end.
QString CentraStringa(const QString& testo, int larghezza, QChar riempimento = u' ');
QString AllineaADestra(const QString& testo, int larghezza, QChar riempimento = u' ');
QString AllineaASinistra(const QString& testo, int larghezza, QChar riempimento = u' ');

struct OpzioniSostituzione {
    /// When false the search ignores case and the replacement is inserted in upper case.
    bool DistingueMaiuscole = false;
    /// The first occurrence to replace, counted from 1.
    int Prima = 1;
    int Massimo = std::numeric_limits<int>::max();
};

/// Replaces occurrences from left to right; what was inserted is never searched again.
QString SostituisciTesto(const QString& testo, const QString& cercato, const QString& sostituto,
                         const OpzioniSostituzione& opzioni = {});

constexpr bool CifraAscii(QChar carattere)
{
    return carattere.unicode() >= u'0' && carattere.unicode() <= u'9';
}

bool IniziaConCifra(const QString& testo);
bool IniziaConLettera(const QString& testo);
/// Only the digits and the points of the text.
QString FiltraCifre(QString testo);
/// A caption as it reads: without the "&" that marks its key, and with "&&" as one "&".
QString TestoSenzaAcceleratori(const QString& didascalia);

} // namespace korvine
