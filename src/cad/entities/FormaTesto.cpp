/*
 * Turns a text record into pen strokes or lines in the world, and measures it. The constructor
 * settles direction, width factor, font and decoded letters once, and the other methods only read
 * them. For a stroke font, `PercorriPenna` is the one walk behind both the strokes and the box; a
 * font of the host is measured line by line instead.
 */
#include "cad/entities/FormaTesto.h"

#include "platform/Codifica.h"

#include <algorithm>

namespace korvine {

QStringView SimboloCaret(QChar dopo)
{
    // The views are of literals, so they outlive the call. An empty one makes both the caret and
    // its letter vanish.
    switch (dopo.unicode()) {
    case u'J': return u"\n";
    case u'I': return u" ";
    case u' ': return u"^";
    default: return {};
    }
}

QString SimboliTesto(QStringView testo)
{
    QString simboli;
    simboli.reserve(testo.size());
    for (qsizetype i = 0; i < testo.size(); ++i) {
        // The index steps onto the letter here and past it in the loop: "A^JB" gives A, a line
        // break and B. A caret at the very end is copied as it is.
        if (testo[i] == u'^' && i + 1 < testo.size() && CodiceCaret(testo[i + 1])) {
            simboli += SimboloCaret(testo[++i]);
            continue;
        }
        // Asking for a third character leaves a closing "%%" as it is, and ensures that
        // `codice[0]` exists below.
        if (testo[i] != u'%' || i + 2 >= testo.size() || testo[i + 1] != u'%') {
            simboli += testo[i];
            continue;
        }
        const QStringView codice = testo.sliced(i + 2);
        const QStringView cifre = codice.first(std::min<qsizetype>(3, codice.size()));
        const bool numero =
            cifre.size() == 3 && std::ranges::all_of(cifre, [](QChar c) { return c >= u'0' && c <= u'9'; });
        // "%%065" gives A, and 4 more with the loop's own step passes all five characters. "%%300"
        // is out of range: the switch copies "%%3" and the zeros follow as plain letters.
        if (numero && cifre.toInt() < 256) {
            simboli += QChar(cifre.toInt());
            i += 4;
            continue;
        }
        switch (codice[0].toLower().unicode()) {
        case u'd': simboli += u'°'; break;
        case u'p': simboli += u'±'; break;
        case u'c': simboli += u'Ø'; break;
        case u'%': simboli += u'%'; break;
        case u'u':
        case u'o':
        case u'k': break;
        default: simboli += testo.sliced(i, 3); break;
        }
        i += 2;
    }
    return simboli;
}

FormaTesto::FormaTesto(const InfoEntita& testo)
    // Most texts are not turned, and a sine costs as much as the rest of the layout.
    : m_testo(testo), m_direzione(testo.Angolo1 == 0 ? Punto2D{1, testo.Angolo1} : Versore(testo.Angolo1)),
      m_altezza(std::abs(testo.RaggioAltezza)), m_larghezza(testo.FattoreLarghezza),
      m_stile(Database.ListaStiliTesto.Valido(testo.Stile()) ? testo.Stile() : 0)
{
    // Without styles the font code stays 1. Codes above 0 are one more than an index in
    // `ListaFonti`, and negative ones mean a font of the host.
    if (!Database.ListaStiliTesto.Vuoto()) {
        const InfoStile& stile = Database.ListaStiliTesto[m_stile];
        m_codiceFonte = stile.Fonte;
        m_larghezza *= stile.FattoreLarghezza;
    }
    // A factor of 0 would flatten every letter to no width. The sign is left alone, as a negative
    // one mirrors the text.
    if (m_larghezza == 0)
        m_larghezza = 1;
    if (HaCodiciTesto(testo.Contenuto.Testo()))
        m_simboli = SimboliTesto(testo.Contenuto.Testo());
    // A stroke font has the letters of Windows-1252 only: a text with others is drawn in the host's font, which has
    // them, rather than as question marks.
    const auto senzaTratti = [](QChar c) { return c.unicode() >= 128 && !CodiceAnsi(c); };
    // Must follow the decoding, since `Mostrato` gives the decoded letters once they are set.
    if (!TrueType() && std::ranges::any_of(Mostrato(), senzaTratti))
        m_codiceFonte = -1;
}

/// Calls `visita(mossa, penna)` for each move of the pen, up or down.
void FormaTesto::PercorriPenna(auto visita) const
{
    if (TrueType() || !Database.ListaFonti.Valido(m_codiceFonte - 1))
        return;
    const InfoFonte& fonte = Database.ListaFonti[m_codiceFonte - 1];
    // The pen's position stays in font units and is scaled only on its way to the world: a height
    // of 5 over 10 units gives 0.5 per unit. The width factor stretches x alone.
    const double scala = m_altezza / fonte.UnitaAltezza;

    Punto2D posizione;
    double margine = 0;
    Punto2D precedente = m_testo.P1.XY();
    // Each segment starts where the last one ended, the first at the insertion point.
    const auto muovi = [&](Punto2D spostamento, bool penna) {
        posizione = posizione + spostamento;
        const Punto2D punto = AlMondo({posizione.X * scala * m_larghezza, posizione.Y * scala});
        visita(Segmento{std::exchange(precedente, punto), punto}, penna);
    };
    for (const QChar carattere : Mostrato()) {
        // The pen goes back to the margin, lifted, and the font's own entry for the line break
        // then moves it to the next line. Where that leaves it in x is the new margin.
        if (carattere == u'\n')
            muovi({margine - posizione.X, 0}, false);
        for (const InfoTrattoGlifo& tratto : fonte.Caratteri[CodiceAnsi(carattere).value_or('?')])
            muovi(tratto.Spostamento, tratto.Penna);
        if (carattere == u'\n')
            margine = posizione.X;
    }
}

void FormaTesto::PercorriTratti(const std::function<void(const Segmento&)>& visita) const
{
    PercorriPenna([&](const Segmento& mossa, bool penna) {
        if (penna)
            visita(mossa);
    });
}

Rettangolo FormaTesto::Ingombro() const
{
    Rettangolo ingombro;
    ingombro.Includi(m_testo.P1.XY());
    if (!TrueType()) {
        // Moves with the pen up count too, so blanks widen the box. Ends are enough, as each start
        // is an earlier end or the insertion point.
        PercorriPenna([&](const Segmento& mossa, bool) { ingombro.Includi(mossa.Fine); });
        return ingombro;
    }
    PercorriRighe([&](const QString& riga, Punto2D base) {
        const Punto2D alto = Perpendicolare(m_direzione) * m_altezza;
        const Punto2D fine = base + m_direzione * (static_cast<double>(riga.size()) * m_altezza * m_larghezza);
        // A turned text may have its extremes at any corner, so all four are included.
        for (const Punto2D angolo : {base, base + alto, fine, fine + alto})
            ingombro.Includi(angolo);
    });
    return ingombro;
}

Rettangolo FormaTesto::Portata() const
{
    return Rettangolo{m_testo.P1.XY(), m_testo.P1.XY()}.Allargato(MezzoLatoPortata());
}

double FormaTesto::MezzoLatoPortata() const
{
    constexpr double AltezzePerCarattere = 4;
    // A factor below 1 does not shrink the reach: 10 characters of height 2 and factor 0.5 give 4
    // * 2 * 1 * 10 = 80. The stored characters are counted, never fewer than those shown, as a
    // code shows one letter at most.
    const double passo = AltezzePerCarattere * m_altezza * std::max(std::abs(m_larghezza), 1.0);
    return passo * static_cast<double>(m_testo.Contenuto.size());
}

} // namespace korvine
