// The shape of a text record in the world: its font, its strokes or lines, and its box.
#pragma once

#include "cad/core/Database.h"
#include "geometry/Figure.h"
#include "platform/Testo.h"

#include <functional>
#include <optional>

namespace korvine {

/// Whether a caret and this character make a code: DXF writes a control character as a caret and the letter 64 above
/// it (^I a tab, ^J a line feed), and a caret itself as "^ ".
constexpr bool CodiceCaret(QChar dopo)
{
    return dopo == u' ' || (dopo >= u'@' && dopo <= u'_');
}

/// What a caret code shows: ^J a line break, ^I a blank, "^ " the caret; ^M and the other control characters
/// nothing.
QStringView SimboloCaret(QChar dopo);

/// Whether the text holds a control code of the `%%` or the caret kind. A plain walk, as for `HaRitornoACapo`.
inline bool HaCodiciTesto(QStringView testo)
{
    for (qsizetype i = 1; i < testo.size(); ++i)
        if ((testo[i] == u'%' && testo[i - 1] == u'%') || (testo[i - 1] == u'^' && CodiceCaret(testo[i])))
            return true;
    return false;
}

/// The letters that a text's codes stand for: %%d a degree sign, %%p plus-minus, %%c a diameter, %%% a percent
/// sign, %%nnn the letter of that number; the switches of underline, overline and strike-through (%%u, %%o, %%k)
/// show nothing, and the caret codes show as `SimboloCaret` says. Any other %% or caret stays as it is. The record
/// keeps the codes, which other programs read too.
QString SimboliTesto(QStringView testo);

/// A text laid out in the font of its style. An unknown style counts as the first. It is good while the record is.
class FormaTesto {
public:
    explicit FormaTesto(const InfoEntita& testo);

    /// Whether the font is one of the host's; otherwise it is made of strokes. A text with letters that a stroke font
    /// lacks is drawn in a host's font.
    bool TrueType() const { return m_codiceFonte < 0; }
    int Stile() const { return m_stile; }
    double Altezza() const { return m_altezza; }
    /// The text's own factor times that of its style; negative when the text is mirrored.
    double FattoreLarghezza() const { return m_larghezza; }

    /// The strokes of a stroke font.
    void PercorriTratti(const std::function<void(const Segmento&)>& visita) const;
    /// The lines of the text that are not empty, each with the start of its baseline: `visita(riga, base)`.
    void PercorriRighe(auto visita) const
    {
        // Most texts have one short line, which needs no list of its own.
        const QString& testo = Mostrato();
        if (!HaRitornoACapo(testo)) {
            if (!testo.isEmpty())
                visita(testo, AlMondo({0, 0}));
            return;
        }
        double y = 0;
        for (const QString& riga : testo.split(u'\n')) {
            if (!riga.isEmpty())
                visita(riga, AlMondo({0, y}));
            y -= m_altezza;
        }
    }

    /// The box along the world axes, insertion point included. A TrueType character counts as a square.
    Rettangolo Ingombro() const;
    /// A much larger box, found without laying the text out: the square of half side `MezzoLatoPortata` around the
    /// insertion point.
    Rettangolo Portata() const;
    double MezzoLatoPortata() const;

private:
    /// From the text's frame, where x runs along the baseline.
    Punto2D AlMondo(Punto2D locale) const
    {
        return m_testo.P1.XY() + (m_direzione * locale.X + Perpendicolare(m_direzione) * locale.Y);
    }
    void PercorriPenna(auto visita) const;
    /// The letters shown, where the record holds codes.
    const QString& Mostrato() const { return m_simboli ? *m_simboli : m_testo.Contenuto.Testo(); }

    const InfoEntita& m_testo;
    Punto2D m_direzione;
    double m_altezza;
    double m_larghezza;
    int m_stile;
    int m_codiceFonte = 1;
    std::optional<QString> m_simboli;
};

} // namespace korvine
