// Reads a stroke font: shapes, each a "*code" line and a list of bytes that drive a pen.
#include "cad/core/LetturaLibrerie.h"
#include "geometry/Angoli.h"
#include "platform/Esito.h"
#include "platform/Testo.h"
#include "platform/Traduttore.h"

namespace korvine {

namespace {

constexpr int GlifiPerAvanzamento = 15;

enum CodiceForma {
    FineForma = 0,
    AbbassaPenna = 1,
    AlzaPenna = 2,
    DividiScala = 3,
    MoltiplicaScala = 4,
    SalvaPosizione = 5,
    RiprendiPosizione = 6,
    Sottoforma = 7,
    UnoSpostamento = 8,
    SerieSpostamenti = 9,
    ArcoOttanti = 10,
    ArcoFrazionario = 11,
    ArcoCurvatura = 12,
    SerieArchi = 13,
    SoloVerticale = 14,
};

/// Hexadecimal when it begins with "0", else decimal.
std::optional<int> Intero(QStringView campo)
{
    bool valido = false;
    const int valore = campo.toInt(&valido, campo.startsWith('0') ? 16 : 10);
    return valido ? std::optional(valore) : std::nullopt;
}

Errore NumeroNonValido(QStringView campo)
{
    return Errore(TraduciFormato("\"%s\" non e' un numero valido", campo.toString()));
}

int Byte(QStringView campo)
{
    const auto valore = Intero(campo);
    if (!valore || *valore < 0 || *valore > 255)
        throw NumeroNonValido(campo);
    return *valore;
}

int Decimale(QStringView campo)
{
    bool valido = false;
    const int valore = campo.toInt(&valido);
    if (!valido)
        throw NumeroNonValido(campo);
    return valore;
}

int NumeroArgomenti(int codice)
{
    switch (codice) {
    case DividiScala:
    case MoltiplicaScala:
    case Sottoforma: return 1;
    case UnoSpostamento:
    case ArcoOttanti: return 2;
    case ArcoCurvatura: return 3;
    case ArcoFrazionario: return 5;
    default: return 0;
    }
}

/// The move of a vector byte: a length in its high digit, one of sixteen directions in its low one.
Punto2D Vettore(int byte)
{
    const int direzione = byte % 16;
    const double allungamento = direzione % 2 ? std::sqrt(5.0) / 2 : direzione % 4 ? std::numbers::sqrt2 : 1;
    return Versore(direzione * PiGreco / 8) * (byte / 16 * allungamento);
}

class LettoreFonte {
public:
    explicit LettoreFonte(const QStringList& righe) : m_righe(righe) { ProssimaRiga(); }

    int RigheLette() const { return m_righeLette; }

    int LeggiAltezza()
    {
        ProssimaRiga(); // past the font's own header
        const int altezza = Decimale(Argomento());
        if (altezza < 1 || altezza > 255)
            throw Errore(TraduciFormato("Altezza dei caratteri non valida: %d", altezza));
        return altezza;
    }

    /// Moves to the next shape and gives its character code; nothing at the end of the font.
    std::optional<int> ProssimaForma()
    {
        while (!FormaFinita())
            ProssimaRiga();
        if (m_resto.isEmpty())
            return std::nullopt;
        const QString testata = m_resto.toString();
        const int codice = Intero(Campo().mid(1)).value_or(0);
        bool contati = false;
        const int byte = Campo().trimmed().toInt(&contati);
        m_forma = {.Byte = contati ? byte : 0, .Testata = testata};
        ProssimaRiga();
        if (m_resto.isEmpty())
            throw Troncata();
        return codice >= 1 && codice <= 255 ? std::optional(codice) : std::nullopt;
    }

    /// Empty for a shape with arcs, which are not supported.
    Glifo LeggiGlifo()
    {
        Glifo glifo;
        bool archi = false;
        while (!FormaFinita()) {
            const QStringView campo = Campo();
            if (archi) { // the rest is only counted, up to its end byte
                m_forma.Chiusa = RigaDaSaltare(campo) || Intero(campo) == 0;
                continue;
            }
            const int codice = RigaDaSaltare(campo) ? FineForma : Byte(campo);
            archi = codice >= ArcoOttanti && codice <= SerieArchi;
            if (!archi)
                Esegui(codice, glifo);
        }
        return archi ? Glifo() : glifo;
    }

    /// Throws when the file ends inside the shape just read: before its end byte, or short of the bytes that its
    /// header counts, as a copy cut short does.
    void EsigiIntera() const
    {
        if (m_resto.isEmpty() && (!m_forma.Chiusa || m_forma.Letti < m_forma.Byte))
            throw Troncata();
    }

private:
    Errore Troncata() const
    {
        if (m_forma.Testata.isEmpty())
            return Errore("La fonte non ha caratteri");
        return Errore(TraduciFormato(
            "Il file finisce dentro la forma %s: è troncato, e le forme che la seguono mancano", m_forma.Testata));
    }

    void ProssimaRiga()
    {
        m_resto = {};
        while (m_resto.isEmpty() && m_righeLette < m_righe.size()) {
            const QStringView riga = m_righe[m_righeLette++];
            if (!RigaDaSaltare(riga))
                m_resto = VistaSenzaSpazi(riga);
        }
    }

    /// Whether the next field, on this line or a later one, is a header or the end of the file.
    bool FormaFinita()
    {
        if (m_resto.isEmpty())
            ProssimaRiga();
        return m_resto.isEmpty() || m_resto.startsWith('*');
    }

    QStringView Campo()
    {
        const QStringView campo = m_resto.left(m_resto.indexOf(','));
        m_resto = m_resto.mid(campo.size() + 1);
        ++m_forma.Letti;
        m_forma.Chiusa = false;
        return campo;
    }

    QStringView Argomento()
    {
        if (FormaFinita())
            throw m_resto.isEmpty() ? Troncata() : Errore("Definizione incompleta");
        return Campo();
    }

    void SaltaArgomenti(int codice)
    {
        for (int i = NumeroArgomenti(codice); i > 0; --i)
            Argomento();
    }

    Punto2D LeggiCoppia()
    {
        const QStringView x = Argomento().trimmed();
        const QStringView y = Argomento().trimmed();
        return {double(Decimale(x.startsWith('(') ? x.mid(1) : x)),
                double(Decimale(y.endsWith(')') ? y.chopped(1) : y))};
    }

    void Muovi(Punto2D spostamento, Glifo& glifo) const
    {
        glifo.push_back({m_penna, spostamento * m_scala});
        if (!Finito(glifo.back().Spostamento))
            throw Errore("Fattore di scala della fonte non valido");
    }

    void Esegui(int codice, Glifo& glifo)
    {
        switch (codice) {
        case FineForma:
            m_resto = {};
            m_forma.Chiusa = true;
            break;
        case AbbassaPenna: m_penna = true; break;
        case AlzaPenna: m_penna = false; break;
        case DividiScala: DividiPer(Byte(Argomento())); break;
        case MoltiplicaScala: m_scala *= Byte(Argomento()); break;
        case SalvaPosizione:
        case RiprendiPosizione:
        case Sottoforma: SaltaArgomenti(codice); break;
        case UnoSpostamento: Muovi(LeggiCoppia(), glifo); break;
        case SerieSpostamenti:
            for (Punto2D coppia = LeggiCoppia(); coppia != Punto2D{}; coppia = LeggiCoppia())
                Muovi(coppia, glifo);
            break;
        case SoloVerticale: SaltaArgomenti(Byte(Argomento())); break;
        default: Muovi(Vettore(codice), glifo);
        }
    }

    void DividiPer(int divisore)
    {
        if (divisore == 0)
            throw Errore("Fattore di scala della fonte non valido");
        m_scala /= divisore;
    }

    const QStringList& m_righe;
    int m_righeLette = 0;
    QStringView m_resto; ///< what is unread of the current line

    struct Forma {
        int Byte = 0; ///< as its header counts them; 0 where it does not
        QString Testata;
        int Letti = 0;
        bool Chiusa = false; ///< by its end byte
    } m_forma;

    // Both carry over from one glyph to the next.
    bool m_penna = false;
    double m_scala = 1;
};

} // namespace

InfoFonte LeggiFonte(const QStringList& righe, const std::function<void(int)>& avanzamento)
{
    LettoreFonte lettore(righe);
    InfoFonte fonte;
    fonte.UnitaAltezza = lettore.LeggiAltezza();
    int letti = 0;
    for (; const auto codice = lettore.ProssimaForma(); ++letti) {
        fonte.Caratteri[*codice] = lettore.LeggiGlifo();
        lettore.EsigiIntera();
        if (avanzamento && (letti + 1) % GlifiPerAvanzamento == 0)
            avanzamento(lettore.RigheLette());
    }
    if (letti == 0)
        throw Errore("La fonte non ha caratteri");
    return fonte;
}

} // namespace korvine
