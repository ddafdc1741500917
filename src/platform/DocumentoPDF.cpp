#include "platform/DocumentoPDF.h"

#include "platform/FontePDF.h"
#include "platform/OggettiPDF.h"

#include <QDateTime>
#include <QTextLayout>

#include <map>
#include <memory>
#include <set>
#include <tuple>

namespace korvine {
namespace {

/// A line of no width is the thinnest that the device can draw.
constexpr double TrattoSottile = 0;
/// For a width or a dash that the page has not set yet.
constexpr double Ignoto = -1;

/// Where the glyphs of one font lie in a line of text, in pixels of the reference size from its start, left to right.
struct Corsa {
    int Fonte = 0;
    QPointF Origine;
    std::vector<quint32> Glifi;
};

/// Whether the text engine sets this letter as the font's own glyph for it and places it after the letter before:
/// letters of right-to-left scripts, marks, joiners and the letters of scripts that are shaped with their neighbours
/// take the way of the full layout, as on the screen.
bool LetteraInFila(QChar lettera)
{
    switch (lettera.direction()) {
    case QChar::DirL:
    case QChar::DirEN:
    case QChar::DirES:
    case QChar::DirET:
    case QChar::DirCS:
    case QChar::DirWS:
    case QChar::DirON: break;
    default: return false;
    }
    switch (lettera.script()) {
    case QChar::Script_Common:
    case QChar::Script_Latin:
    case QChar::Script_Greek:
    case QChar::Script_Cyrillic:
    case QChar::Script_Armenian:
    case QChar::Script_Georgian:
    case QChar::Script_Han:
    case QChar::Script_Hiragana:
    case QChar::Script_Katakana:
    case QChar::Script_Bopomofo: return true;
    // Syllables come whole; their jamo are joined by the shaper.
    case QChar::Script_Hangul: return lettera.unicode() >= 0xAC00 && lettera.unicode() <= 0xD7A3;
    default: return false;
    }
}

struct StatoGrafico {
    QRgb Tratto = 0;
    QRgb Pieno = 0;
    bool TrattoNoto = false;
    bool PienoNoto = false;
    bool Tratteggio = false;
    double Spessore = Ignoto;
    double Passo = Ignoto;
    int Alfa = 255;
};

class Compositore {
public:
    Compositore(const Pagine& pagine, QSizeF puntiPagina) : m_pagine(pagine), m_punti(puntiPagina)
    {
        m_catalogo = m_oggetti.Riserva();
        m_albero = m_oggetti.Riserva();
        m_informazioni = m_oggetti.Riserva();
        m_risorse = m_oggetti.Riserva();
        for (const FontePagina& fonte : pagine.Fonti)
            m_fontiPagina.push_back({FonteDiRiferimento(fonte), -1, {}});
    }

    QByteArray Componi(const QString& creatore)
    {
        // Pages are compressed a few at a time, so that the memory holds no more than a few pages of text.
        constexpr std::size_t Lotto = 512 * 1024;
        std::vector<std::string> flussi;
        std::size_t inLotto = 0;
        const auto scarica = [&] {
            const std::vector<std::string_view> viste(flussi.begin(), flussi.end());
            for (const std::string& compresso : Comprimi(viste)) {
                const int pagina = m_oggetti.Riserva(), contenuto = m_oggetti.Riserva();
                m_pagineScritte.push_back(pagina);
                std::string voci = "/Type/Page/Parent ";
                Riferimento(voci, m_albero);
                voci += "/MediaBox[0 0 ";
                ScriviNumero(voci, m_punti.width());
                voci += ' ';
                ScriviNumero(voci, m_punti.height());
                voci += "]/Resources ";
                Riferimento(voci, m_risorse);
                voci += "/Contents ";
                Riferimento(voci, contenuto);
                m_oggetti.Dizionario(pagina, voci);
                m_oggetti.Flusso(contenuto, {}, compresso);
            }
            flussi.clear();
            inLotto = 0;
        };
        for (const korvine::Pagina& pagina : m_pagine.Elenco) {
            flussi.push_back(ComponiPagina(pagina));
            inLotto += flussi.back().size();
            if (inLotto >= Lotto)
                scarica();
        }
        if (!flussi.empty() || m_pagineScritte.empty())
            scarica();
        return Chiudi(creatore);
    }

private:
    std::string ComponiPagina(const korvine::Pagina& segni)
    {
        m_uscita.clear();
        m_uscita.reserve(1 << 16);
        m_stato = {};
        // Marks are in hundredths of a millimetre from the top left corner.
        m_uscita += "q 0.028346456693 0 0 -0.028346456693 0 ";
        ScriviNumero(m_uscita, m_punti.height());
        m_uscita += " cm 1 J 1 j\n";
        for (const Segno& segno : segni)
            std::visit([this](const auto& s) { Disegna(s); }, segno);
        m_uscita += "Q\n";
        return std::move(m_uscita);
    }

    // Marks

    void Disegna(const SegnoTratto& tratto)
    {
        if (tratto.Percorso.empty())
            return;
        Tinta(AQRgb(tratto.Tinta), true);
        if (m_stato.Spessore != tratto.Spessore) {
            ScriviNumero(m_uscita, tratto.Spessore > 0 ? tratto.Spessore : TrattoSottile);
            m_uscita += " w\n";
            m_stato.Spessore = tratto.Spessore;
        }
        const bool punti = tratto.Stile != StilePenna::Continuo;
        if (punti != m_stato.Tratteggio || (punti && m_stato.Passo != tratto.Spessore)) {
            if (punti) {
                // A dot as long as the pen is wide, and a gap of two.
                const double passo = std::max(tratto.Spessore, 1.0);
                m_uscita += '[';
                ScriviNumero(m_uscita, passo);
                m_uscita += ' ';
                ScriviNumero(m_uscita, 2 * passo);
                m_uscita += "]0 d\n";
            } else {
                m_uscita += "[]0 d\n";
            }
            m_stato.Tratteggio = punti;
            m_stato.Passo = tratto.Spessore;
        }
        Alfa(255);
        Percorso(tratto.Percorso);
        m_uscita += "S\n";
    }

    void Disegna(const SegnoPieno& pieno)
    {
        if (pieno.Percorso.empty())
            return;
        const QRgb colore = AQRgb(pieno.Riempimento.Tinta);
        if (pieno.Riempimento.Stile == StilePennello::Pieno) {
            Tinta(colore, false);
        } else {
            // The hatch of the sheet: the colour goes with the pattern, which is not a colour of its own.
            if (m_motivo < 0)
                m_motivo = m_oggetti.Riserva();
            m_uscita += "/PCSp cs ";
            Colore3(colore);
            m_uscita += "/Diag scn\n";
            m_stato.PienoNoto = false;
        }
        Alfa(std::clamp(pieno.Riempimento.Alfa, 0, 255));
        Percorso(pieno.Percorso);
        m_uscita += "f*\n";
    }

    void Disegna(const SegnoFigura& figura)
    {
        if (figura.Figura.isNull())
            return;
        const auto [posto, nuova] = m_figure.try_emplace(figura.Figura.cacheKey(), 0);
        if (nuova)
            posto->second = ScriviFigura(figura.Figura);
        Alfa(255);
        m_uscita += "q ";
        Matrice(figura.Posa);
        m_uscita += " cm ";
        ScriviIntero(m_uscita, figura.Figura.width());
        m_uscita += " 0 0 ";
        ScriviIntero(m_uscita, -figura.Figura.height());
        m_uscita += " 0 ";
        ScriviIntero(m_uscita, figura.Figura.height());
        m_uscita += " cm/Im";
        ScriviIntero(m_uscita, posto->second);
        m_uscita += " Do Q\n";
    }

    void Disegna(const SegnoTesto& testo)
    {
        if (testo.Testo.isEmpty() || testo.Fonte < 0 || testo.Fonte >= std::ssize(m_fontiPagina))
            return;
        const std::vector<Corsa> corse = Corse(testo.Testo, m_fontiPagina[testo.Fonte]);
        const QFont& richiesta = m_fontiPagina[testo.Fonte].Qt;
        const bool ritaglio = !testo.Ritaglio.isNull();
        const StatoGrafico prima = m_stato;
        if (ritaglio) {
            m_uscita += "q ";
            for (const double numero :
                 {testo.Ritaglio.x(), testo.Ritaglio.y(), testo.Ritaglio.width(), testo.Ritaglio.height()}) {
                ScriviNumero(m_uscita, numero);
                m_uscita += ' ';
            }
            m_uscita += "re W n\n";
        }
        Tinta(AQRgb(testo.Tinta), false);
        Alfa(255);
        if (std::ranges::any_of(corse, [&](const Corsa& corsa) { return !m_fonti[corsa.Fonte]->Incorporabile(); })) {
            Contorni(testo.Testo, richiesta, testo.Posa);
        } else {
            for (const Corsa& corsa : corse) {
                const FontePDF& fonte = *m_fonti[corsa.Fonte];
                const bool corsivo = richiesta.italic() && !fonte.Corsivo();
                Glifi(corsa, testo.Posa, 0, corsivo);
                // A weight that the font lacks is drawn twice, the second time a little aside and without text.
                if (richiesta.weight() >= QFont::DemiBold && !fonte.Grassetto())
                    Glifi(corsa, testo.Posa, -0.5 * fonte.Linee().Spessore, corsivo, true);
            }
            if (richiesta.underline() || richiesta.strikeOut())
                Linee(corse, testo.Posa, richiesta.underline(), richiesta.strikeOut());
        }
        if (ritaglio) {
            m_uscita += "Q\n";
            m_stato = prima;
        }
    }

    // Texts

    struct FonteRichiesta {
        QFont Qt;
        int Principale = -1;
        std::vector<qint32>
            Glifi; ///< By UTF-16 unit, up to the highest met; 0 where the font lacks it, -1 until asked.
    };

    int Fonte(const QRawFont& grezza)
    {
        // Letters that no font has come in the layout's font of empty boxes, which has neither a name nor tables,
        // and which cannot travel: its texts go as outlines.
        const bool vera = grezza.isValid() && !grezza.fontTable("head").isEmpty();
        const QString chiave = !vera ? QString()
                                     : grezza.familyName() + '\n' + grezza.styleName() + '\n' +
                                           QString::number(grezza.weight()) + '\n' + QString::number(grezza.style());
        const auto [posto, nuova] = m_chiaviFonti.try_emplace(chiave, static_cast<int>(m_fonti.size()));
        if (nuova) {
            m_fonti.push_back(std::make_unique<FontePDF>(grezza));
            m_tipi0.push_back(-1);
        }
        return posto->second;
    }

    std::vector<Corsa> Corse(const QString& testo, FonteRichiesta& richiesta)
    {
        if (richiesta.Principale < 0) {
            richiesta.Principale = Fonte(QRawFont::fromFont(richiesta.Qt));
            richiesta.Glifi.assign(256, -1);
        }
        FontePDF& principale = *m_fonti[richiesta.Principale];
        // Most texts are letters that the font has, one glyph each.
        Corsa corsa{.Fonte = richiesta.Principale};
        corsa.Glifi.reserve(static_cast<std::size_t>(testo.size()));
        bool semplice = true;
        for (const QChar& carattere : testo) {
            if (carattere.unicode() >= richiesta.Glifi.size())
                richiesta.Glifi.resize(carattere.unicode() + 1U, -1);
            qint32& glifo = richiesta.Glifi[carattere.unicode()];
            if (glifo < 0) {
                const QList<quint32> trovati = principale.Fonte().glyphIndexesForString(QString(carattere));
                glifo = carattere.isSurrogate() || !LetteraInFila(carattere) || trovati.size() != 1
                            ? 0
                            : static_cast<qint32>(trovati.front());
            }
            if (glifo == 0) {
                semplice = false;
                break;
            }
            corsa.Glifi.push_back(static_cast<quint32>(glifo));
            principale.Usa(static_cast<quint32>(glifo), QStringView(&carattere, 1));
        }
        if (semplice)
            return {std::move(corsa)};

        // The layout of the screen: letters from other fonts, shaped, in the order of their directions.
        QTextLayout impaginazione(testo, richiesta.Qt);
        impaginazione.beginLayout();
        QTextLine linea = impaginazione.createLine();
        linea.setLineWidth(1e9);
        impaginazione.endLayout();
        return CorseImpaginate(linea, testo);
    }

    /// The glyphs of a line laid out, as runs that go left to right, as a reader of the file expects them: it puts a
    /// right-to-left word back in the order of its letters. Each glyph stands for the letters that it shows, so
    /// that joined letters and shaped forms are read as the letters that they are.
    std::vector<Corsa> CorseImpaginate(const QTextLine& linea, const QString& testo)
    {
        struct Glifo {
            int Fonte;
            quint32 Numero;
            QPointF Posto;
            QPointF Avanzamento;
            QString Testo;
        };
        std::vector<Glifo> glifi;
        // A glyph is known by its font, its number and its place: a word may show one letter several times.
        std::map<std::tuple<int, quint32, qint64, qint64>, std::size_t> noti;
        for (qsizetype i = 0; i < testo.size();) {
            const qsizetype lungo = testo[i].isHighSurrogate() && i + 1 < testo.size() ? 2 : 1;
            bool primo = true;
            for (const QGlyphRun& tratto : linea.glyphRuns(int(i), int(lungo))) {
                const QList<quint32> numeri = tratto.glyphIndexes();
                if (numeri.isEmpty())
                    continue;
                const int fonte = Fonte(tratto.rawFont());
                const QList<QPointF> posti = tratto.positions();
                const QList<QPointF> avanzamenti = tratto.rawFont().advancesForGlyphIndexes(numeri);
                for (qsizetype k = 0; k < numeri.size(); ++k) {
                    const QPointF posto = posti.value(k);
                    const auto [voce, nuovo] = noti.try_emplace(
                        {fonte, numeri[k], std::llround(posto.x() * 64), std::llround(posto.y() * 64)}, glifi.size());
                    if (nuovo)
                        glifi.push_back({fonte, numeri[k], posto - QPointF(0, linea.ascent()), avanzamenti.value(k)});
                    // The first glyph of a letter stands for it; one glyph of several letters, for them all.
                    if (std::exchange(primo, false))
                        glifi[voce->second].Testo += QStringView(testo).mid(i, lungo);
                }
            }
            i += lungo;
        }
        std::ranges::stable_sort(glifi, std::less(), [](const Glifo& glifo) { return glifo.Posto.x(); });
        std::vector<Corsa> corse;
        for (std::size_t i = 0; i < glifi.size(); ++i) {
            const Glifo& glifo = glifi[i];
            m_fonti[glifo.Fonte]->Usa(glifo.Numero, glifo.Testo);
            const bool segue = i > 0 && glifi[i - 1].Fonte == glifo.Fonte &&
                               QLineF(glifi[i - 1].Posto + glifi[i - 1].Avanzamento, glifo.Posto).length() <= 0.05;
            if (!segue)
                corse.push_back({.Fonte = glifo.Fonte, .Origine = glifo.Posto});
            corse.back().Glifi.push_back(glifo.Numero);
        }
        return corse;
    }

    /// The matrix that takes the text space of a run, y upwards, to the sheet.
    QTransform SpazioTesto(const Corsa& corsa, const QTransform& posa, double spostamento, bool corsivo) const
    {
        const QTransform inclinata = corsivo ? QTransform(1, 0, -0.3, 1, 0, 0) : QTransform();
        return QTransform(1, 0, 0, -1, 0, 0) * inclinata *
               QTransform::fromTranslate(corsa.Origine.x() + spostamento, corsa.Origine.y()) * posa;
    }

    void Glifi(const Corsa& corsa, const QTransform& posa, double spostamento, bool corsivo, bool nascosto = false)
    {
        if (nascosto)
            m_uscita += "/Span<</ActualText()>>BDC\n";
        m_uscita += "BT/F";
        ScriviIntero(m_uscita, corsa.Fonte);
        m_uscita += " 1000 Tf ";
        Matrice(SpazioTesto(corsa, posa, spostamento, corsivo));
        m_uscita += " Tm<";
        static constexpr char Cifre[] = "0123456789ABCDEF";
        FontePDF& fonte = *m_fonti[corsa.Fonte];
        if (m_tipi0[corsa.Fonte] < 0)
            m_tipi0[corsa.Fonte] = m_oggetti.Riserva();
        for (const quint32 glifo : corsa.Glifi) {
            const quint16 numero = fonte.Usa(glifo);
            for (const int spostamentoBit : {12, 8, 4, 0})
                m_uscita += Cifre[(numero >> spostamentoBit) & 0xF];
        }
        m_uscita += ">Tj ET\n";
        if (nascosto)
            m_uscita += "EMC\n";
    }

    /// A text in a font that cannot travel with the file is drawn as the outlines that the screen fills.
    void Contorni(const QString& testo, const QFont& fonte, const QTransform& posa)
    {
        QPainterPath contorno;
        contorno.addText(QPointF(), fonte, testo);
        m_uscita += "q ";
        Matrice(posa);
        m_uscita += " cm\n";
        for (int i = 0; i < contorno.elementCount(); ++i) {
            const QPainterPath::Element elemento = contorno.elementAt(i);
            if (elemento.isMoveTo() || elemento.isLineTo()) {
                Punto(elemento.x, elemento.y);
                m_uscita += elemento.isMoveTo() ? "m\n" : "l\n";
            } else if (elemento.isCurveTo() && i + 2 < contorno.elementCount()) {
                for (int j = 0; j < 3; ++j)
                    Punto(contorno.elementAt(i + j).x, contorno.elementAt(i + j).y);
                m_uscita += "c\n";
                i += 2;
            }
        }
        m_uscita += contorno.fillRule() == Qt::WindingFill ? "f\nQ\n" : "f*\nQ\n";
    }

    void Linee(const std::vector<Corsa>& corse, const QTransform& posa, bool sotto, bool attraverso)
    {
        m_uscita += "q ";
        Matrice(posa);
        m_uscita += " cm 0 J 0 j [] 0 d ";
        Colore3(m_stato.Pieno);
        m_uscita += "RG\n";
        for (const Corsa& corsa : corse) {
            const FontePDF& fonte = *m_fonti[corsa.Fonte];
            double lunghezza = 0;
            for (const quint32 glifo : corsa.Glifi)
                lunghezza += fonte.Avanzamento(glifo);
            const LineeFonte linee = fonte.Linee();
            ScriviNumero(m_uscita, std::max(linee.Spessore, 1.0));
            m_uscita += " w\n";
            for (const auto& [vuole, scarto] : {std::pair{sotto, linee.Sottolineatura}, {attraverso, linee.Barratura}})
                if (vuole) {
                    Punto(corsa.Origine.x(), corsa.Origine.y() + scarto);
                    m_uscita += "m ";
                    Punto(corsa.Origine.x() + lunghezza, corsa.Origine.y() + scarto);
                    m_uscita += "l S\n";
                }
        }
        m_uscita += "Q\n";
    }

    // Pieces of the page

    void Percorso(const Tracciato& nodi)
    {
        for (std::size_t i = 0; i < nodi.size(); ++i) {
            const NodoTracciato& nodo = nodi[i];
            if (nodo.Tipo == QPainterPath::CurveToElement) {
                if (i + 2 >= nodi.size())
                    break;
                for (std::size_t j = i; j < i + 3; ++j)
                    Intero2(nodi[j].Punto);
                m_uscita += "c\n";
                i += 2;
                continue;
            }
            Intero2(nodo.Punto);
            m_uscita += nodo.Tipo == QPainterPath::MoveToElement ? "m\n" : "l\n";
        }
    }

    void Intero2(QPoint punto)
    {
        ScriviIntero(m_uscita, punto.x());
        m_uscita += ' ';
        ScriviIntero(m_uscita, punto.y());
        m_uscita += ' ';
    }

    void Punto(double x, double y)
    {
        ScriviNumero(m_uscita, x, 2);
        m_uscita += ' ';
        ScriviNumero(m_uscita, y, 2);
        m_uscita += ' ';
    }

    void Matrice(const QTransform& matrice)
    {
        const double valori[] = {matrice.m11(), matrice.m12(), matrice.m21(),
                                 matrice.m22(), matrice.dx(),  matrice.dy()};
        for (int i = 0; i < 6; ++i) {
            if (i > 0)
                m_uscita += ' ';
            ScriviNumero(m_uscita, valori[i], i < 4 ? 8 : 3);
        }
    }

    void Colore3(QRgb colore)
    {
        for (const int componente : {qRed(colore), qGreen(colore), qBlue(colore)}) {
            ScriviNumero(m_uscita, componente / 255.0);
            m_uscita += ' ';
        }
    }

    /// The colour of lines, or else that of fills and texts.
    void Tinta(QRgb colore, bool perTratto)
    {
        QRgb& attuale = perTratto ? m_stato.Tratto : m_stato.Pieno;
        bool& noto = perTratto ? m_stato.TrattoNoto : m_stato.PienoNoto;
        if (noto && attuale == colore)
            return;
        Colore3(colore);
        m_uscita += perTratto ? "RG\n" : "rg\n";
        attuale = colore;
        noto = true;
    }

    void Alfa(int alfa)
    {
        if (alfa == m_stato.Alfa)
            return;
        m_alfe.insert(alfa);
        m_uscita += "/A";
        ScriviIntero(m_uscita, alfa);
        m_uscita += " gs\n";
        m_stato.Alfa = alfa;
    }

    int ScriviFigura(const QImage& figura)
    {
        const QImage rgb = figura.convertToFormat(QImage::Format_RGB888);
        std::string pixel;
        pixel.reserve(static_cast<std::size_t>(rgb.width()) * 3 * static_cast<std::size_t>(rgb.height()));
        for (int riga = 0; riga < rgb.height(); ++riga)
            pixel.append(reinterpret_cast<const char*>(rgb.constScanLine(riga)),
                         static_cast<std::size_t>(rgb.width()) * 3);
        const int numero = m_oggetti.Riserva();
        std::string voci = "/Type/XObject/Subtype/Image/ColorSpace/DeviceRGB/BitsPerComponent 8/Width ";
        ScriviIntero(voci, rgb.width());
        voci += "/Height ";
        ScriviIntero(voci, rgb.height());
        m_oggetti.Flusso(numero, voci, Comprimi(pixel));
        return numero;
    }

    static void Riferimento(std::string& uscita, int numero)
    {
        ScriviIntero(uscita, numero);
        uscita += " 0 R";
    }

    QByteArray Chiudi(const QString& creatore)
    {
        // A font whose glyphs were all drawn as outlines has no objects.
        for (std::size_t i = 0; i < m_fonti.size(); ++i)
            if (m_tipi0[i] >= 0)
                m_fonti[i]->Scrivi(m_oggetti, m_tipi0[i]);
        if (m_motivo >= 0) {
            // Diagonal lines every 8 dots of a printer at 1200 dpi, fixed to the sheet.
            std::string voci = "/Type/Pattern/PatternType 1/PaintType 2/TilingType 1/BBox[0 0 8 8]/XStep 8/YStep 8"
                               "/Resources<<>>/Matrix[0.06 0 0 -0.06 0 ";
            ScriviNumero(voci, m_punti.height());
            voci += ']';
            m_oggetti.Flusso(m_motivo, voci, Comprimi("1 w\n-1 5 m\n5 -1 l\n3 9 m\n9 3 l\nS\n"));
        }

        std::string voci = "/ColorSpace<</PCSp[/Pattern/DeviceRGB]>>/ExtGState<<";
        for (const int alfa : m_alfe) {
            voci += "/A";
            ScriviIntero(voci, alfa);
            voci += "<</ca ";
            ScriviNumero(voci, alfa / 255.0);
            voci += ">>";
        }
        voci += ">>/Font<<";
        for (std::size_t i = 0; i < m_fonti.size(); ++i) {
            if (m_tipi0[i] < 0)
                continue;
            voci += "/F";
            ScriviIntero(voci, static_cast<long long>(i));
            voci += ' ';
            Riferimento(voci, m_tipi0[i]);
        }
        voci += ">>/XObject<<";
        for (const auto& [chiave, numero] : m_figure) {
            voci += "/Im";
            ScriviIntero(voci, numero);
            voci += ' ';
            Riferimento(voci, numero);
        }
        voci += ">>";
        if (m_motivo >= 0) {
            voci += "/Pattern<</Diag ";
            Riferimento(voci, m_motivo);
            voci += ">>";
        }
        m_oggetti.Dizionario(m_risorse, voci);

        voci = "/Type/Pages/Count ";
        ScriviIntero(voci, std::ssize(m_pagineScritte));
        voci += "/Kids[";
        for (const int pagina : m_pagineScritte) {
            Riferimento(voci, pagina);
            voci += ' ';
        }
        voci += ']';
        m_oggetti.Dizionario(m_albero, voci);
        voci = "/Type/Catalog/Pages ";
        Riferimento(voci, m_albero);
        m_oggetti.Dizionario(m_catalogo, voci);

        voci = "/Title" + TestoPDF(m_pagine.Titolo) + "/Creator" + TestoPDF(creatore) + "/Producer" +
               TestoPDF(creatore) +
               "/CreationDate(D:" + QDateTime::currentDateTimeUtc().toString("yyyyMMddHHmmss").toStdString() + "Z)";
        m_oggetti.Dizionario(m_informazioni, voci);
        return m_oggetti.Termina(m_catalogo, m_informazioni);
    }

    const Pagine& m_pagine;
    QSizeF m_punti;
    OggettiPDF m_oggetti;
    int m_catalogo, m_albero, m_informazioni, m_risorse;
    int m_motivo = -1;
    std::vector<int> m_pagineScritte;
    std::vector<FonteRichiesta> m_fontiPagina;
    std::vector<std::unique_ptr<FontePDF>> m_fonti;
    std::vector<int> m_tipi0;
    std::map<QString, int> m_chiaviFonti;
    std::map<qint64, int> m_figure;
    std::set<int> m_alfe;
    StatoGrafico m_stato;
    std::string m_uscita;
};

} // namespace

QByteArray ComponiPDF(const Pagine& pagine, QSizeF puntiPagina, const QString& creatore)
{
    return Compositore(pagine, puntiPagina).Componi(creatore);
}

} // namespace korvine
