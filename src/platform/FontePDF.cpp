/*
 * Gathers the glyphs that pages use from one TrueType font and writes them to a PDF as a smaller
 * font with its own glyph numbers. The constructor reads the tables and settles whether embedding
 * is possible. Usa then hands out numbers in order of first use, and Scrivi turns that record into
 * PDF objects, taking the font program from Sottoinsieme and the name from NomePostScript. Scrivi
 * must come after the last Usa, since a glyph recorded later would be absent from the written
 * font, and only when Incorporabile is true, because the table patches rely on the sizes checked
 * there.
 */
#include "platform/FontePDF.h"

#include <QCryptographicHash>

#include <cmath>

namespace korvine {
namespace {

// Reads a big-endian 16-bit value. An offset past the end gives 0, so a missing table reads as
// zeros instead of failing.
int Parola(const QByteArray& tabella, qsizetype dove)
{
    if (dove + 2 > tabella.size())
        return 0;
    return static_cast<quint8>(tabella[dove]) << 8 | static_cast<quint8>(tabella[dove + 1]);
}

int ParolaConSegno(const QByteArray& tabella, qsizetype dove)
{
    return static_cast<qint16>(Parola(tabella, dove));
}

quint32 Lunga(const QByteArray& tabella, qsizetype dove)
{
    return static_cast<quint32>(Parola(tabella, dove)) << 16 | static_cast<quint32>(Parola(tabella, dove + 2));
}

void AggiungiParola(std::string& uscita, quint32 valore)
{
    uscita += static_cast<char>(valore >> 8 & 0xFF);
    uscita += static_cast<char>(valore & 0xFF);
}

void AggiungiLunga(std::string& uscita, quint32 valore)
{
    AggiungiParola(uscita, valore >> 16);
    AggiungiParola(uscita, valore & 0xFFFF);
}

// Overwrites two bytes in place without checking the length, so dati must already reach dove + 2.
void ScriviParola(std::string& dati, std::size_t dove, quint32 valore)
{
    dati[dove] = static_cast<char>(valore >> 8 & 0xFF);
    dati[dove + 1] = static_cast<char>(valore & 0xFF);
}

// Adds up big-endian 32-bit words, wrapping on overflow, with missing bytes at the end taken as
// zeros: 01 02 03 04 05 gives 0x01020304 + 0x05000000 = 0x06020304. Tables can therefore be summed
// before they are padded.
quint32 SommaDiControllo(std::string_view dati)
{
    quint32 somma = 0;
    for (std::size_t i = 0; i < dati.size(); i += 4) {
        quint32 parola = 0;
        for (std::size_t j = 0; j < 4; ++j)
            parola = parola << 8 | (i + j < dati.size() ? static_cast<quint8>(dati[i + j]) : 0);
        somma += parola;
    }
    return somma;
}

void Esadecimale(std::string& uscita, quint32 valore, int cifre)
{
    static constexpr char Cifre[] = "0123456789ABCDEF";
    for (int i = cifre - 1; i >= 0; --i)
        uscita += Cifre[(valore >> (4 * i)) & 0xF];
}

} // namespace

FontePDF::FontePDF(const QRawFont& fonte) : m_fonte(fonte)
{
    m_testa = fonte.fontTable("head");
    m_orizzontale = fonte.fontTable("hhea");
    m_metriche = fonte.fontTable("hmtx");
    m_massimi = fonte.fontTable("maxp");
    // Without a head table Parola gives 0; the floor of 16 keeps the divisions by m_unita defined.
    m_unita = std::max(16, Parola(m_testa, 18));
    m_posizioniLunghe = ParolaConSegno(m_testa, 50) == 1;
    m_numeroGlifi = Parola(m_massimi, 4);
    // Bounded by the 4-byte entries that hmtx really holds: 40 bytes allow 10 at most, whatever
    // hhea claims.
    m_metricheLunghe = std::min(Parola(m_orizzontale, 34), static_cast<int>(m_metriche.size() / 4));

    const QByteArray post = fonte.fontTable("post");
    const QByteArray os2 = fonte.fontTable("OS/2");
    // Turns font units into thousandths of the em. With 2048 units, an underline at -150 lies 73.2
    // below the baseline, and Sottolineatura becomes 74 + 0.5 = 74.5.
    const double scala = 1000.0 / m_unita;
    // As the screen draws them: the underline on the first whole unit below its place, the line through at a third
    // of the height above the baseline.
    m_linee = {.Sottolineatura = std::ceil(-ParolaConSegno(post, 8) * scala) + 0.5,
               .Barratura = -ParolaConSegno(m_orizzontale, 4) * scala / 3,
               .Spessore = ParolaConSegno(post, 10) * scala};
    const int stile = Parola(m_testa, 44);
    m_grassetto = (stile & 1) != 0 || Parola(os2, 4) >= 600;
    m_corsivo = (stile & 2) != 0 || Lunga(post, 4) != 0;
    // A licence that forbids embedding is bit 1 of fsType.
    const bool vietato = os2.size() >= 10 && (Parola(os2, 8) & 0x000F) == 0x0002;
    // The outlines are read again when the subset is written: most fonts are met on one page and end on the last.
    const qsizetype voci = static_cast<qsizetype>(m_numeroGlifi + 1) * (m_posizioniLunghe ? 4 : 2);
    // The sizes keep the later patches in bounds: Sottoinsieme writes head up to byte 52 and hhea
    // up to byte 36, and a nonzero glyph count shows that maxp has its first 6 bytes. A font
    // without glyf, such as one with CFF outlines, is refused, and so is a loca too short for each
    // glyph's start plus the final end.
    m_incorporabile = !vietato && m_testa.size() >= 54 && m_orizzontale.size() >= 36 && m_numeroGlifi > 0 &&
                      m_metricheLunghe > 0 && !fonte.fontTable("glyf").isEmpty() &&
                      fonte.fontTable("loca").size() >= voci;
}

double FontePDF::Avanzamento(quint32 glifo) const
{
    // Glyphs past the last full entry share its advance. With no entries the index is -1 and the
    // width 0.
    const int voce = std::min(static_cast<int>(glifo), m_metricheLunghe - 1);
    return voce < 0 ? 0 : Parola(m_metriche, voce * 4) * 1000.0 / m_unita;
}

// Numbers start at 1, as m_originali already holds glyph 0: glyphs 36, 68, 36 give 1, 2, 1.
// m_originali and m_testi grow together, so one number indexes both. A glyph the font lacks gets
// 0, the missing glyph.
quint16 FontePDF::Usa(quint32 glifo, QStringView testo)
{
    if (glifo == 0 || static_cast<int>(glifo) >= m_numeroGlifi)
        return 0;
    if (m_numeri.empty())
        m_numeri.assign(static_cast<std::size_t>(m_numeroGlifi), 0);
    quint16& numero = m_numeri[glifo];
    if (numero == 0) {
        numero = static_cast<quint16>(m_originali.size());
        m_originali.push_back(glifo);
        m_testi.push_back(testo.toString());
    } else if (m_testi[numero].isEmpty() && !testo.isEmpty()) {
        // A text fills an empty place but does not replace an earlier one, so the first non-empty
        // text stays.
        m_testi[numero] = testo.toString();
    }
    return numero;
}

std::string FontePDF::Sottoinsieme() const
{
    const QByteArray tabellaPosizioni = m_fonte.fontTable("loca"), tabellaGlifi = m_fonte.fontTable("glyf");
    // The short form of loca holds half offsets, hence the doubling: a stored 50 means byte 100. A
    // glyph ends where the next one starts.
    const auto inizio = [&](quint32 glifo) -> qsizetype {
        return m_posizioniLunghe ? Lunga(tabellaPosizioni, glifo * 4) : Parola(tabellaPosizioni, glifo * 2) * 2;
    };
    // The glyphs used, then the parts of those that are made of others, numbered in that order.
    std::vector<quint32> originali = m_originali;
    // Copies, because parts found below get numbers that only the written file needs. Those follow
    // the numbers given by Usa, so codes already on the pages stay valid. The resize supplies
    // zeros when Usa has recorded no glyph.
    std::vector<quint16> numeri = m_numeri;
    numeri.resize(static_cast<std::size_t>(m_numeroGlifi), 0);
    std::string glifi, posizioni, metriche;
    // The list grows during the walk, so parts that are themselves made of parts are expanded too.
    // A glyph joins only once, so the walk ends.
    for (std::size_t numero = 0; numero < originali.size(); ++numero) {
        const quint32 glifo = originali[numero];
        AggiungiLunga(posizioni, static_cast<quint32>(glifi.size()));
        AggiungiParola(metriche, Parola(m_metriche, std::min(static_cast<int>(glifo), m_metricheLunghe - 1) * 4));
        // After the full entries hmtx holds side bearings alone, 2 bytes each. With 3 full
        // entries, glyph 5 takes its advance from byte 8 and its bearing from 12 + 2 * 2 = 16.
        AggiungiParola(metriche, static_cast<quint32>(
                                     static_cast<int>(glifo) < m_metricheLunghe
                                         ? Parola(m_metriche, static_cast<int>(glifo) * 4 + 2)
                                         : Parola(m_metriche, m_metricheLunghe * 4 +
                                                                  (static_cast<int>(glifo) - m_metricheLunghe) * 2)));
        const qsizetype da = inizio(glifo), a = std::min(inizio(glifo + 1), tabellaGlifi.size());
        // An empty outline, such as a space, already has its offset and metrics written, so the
        // numbering stays in step.
        if (a <= da)
            continue;
        const std::size_t posto = glifi.size();
        glifi.append(tabellaGlifi.constData() + da, static_cast<std::size_t>(a - da));
        if (a - da >= 10 && ParolaConSegno(tabellaGlifi, da) < 0) {
            // A glyph made of others names them: they join the subset under their new numbers.
            for (std::size_t dove = posto + 10; dove + 4 <= glifi.size();) {
                const int segni = Parola(tabellaGlifi, da + static_cast<qsizetype>(dove - posto));
                const auto parte =
                    static_cast<quint32>(Parola(tabellaGlifi, da + static_cast<qsizetype>(dove - posto) + 2));
                if (static_cast<int>(parte) < m_numeroGlifi) {
                    // Glyph 0 owns number 0, which also marks glyphs without a number; without the
                    // second test it would be added again.
                    if (numeri[parte] == 0 && parte != 0) {
                        numeri[parte] = static_cast<quint16>(originali.size());
                        originali.push_back(parte);
                    }
                    ScriviParola(glifi, dove + 2, numeri[parte]);
                }
                // A part takes 4 bytes for flags and glyph, then offsets as words or bytes, then
                // an optional scale. Flags 0x0021 mean 4 + 4 = 8 bytes, with another part to
                // follow.
                dove += 4 + (segni & 0x0001 ? 4 : 2) + (segni & 0x0008 ? 2 : 0) + (segni & 0x0040 ? 4 : 0) +
                        (segni & 0x0080 ? 8 : 0);
                if (!(segni & 0x0020))
                    break;
            }
        }
        glifi.resize((glifi.size() + 3) / 4 * 4, '\0');
    }
    AggiungiLunga(posizioni, static_cast<quint32>(glifi.size()));
    const auto quanti = static_cast<quint32>(originali.size());
    std::string orizzontale = m_orizzontale.toStdString();
    // The loop wrote a full metric pair for each glyph, so the count of full entries equals the
    // glyph count.
    ScriviParola(orizzontale, 34, quanti);
    std::string massimi = m_massimi.toStdString();
    ScriviParola(massimi, 4, quanti);
    std::string testa(m_testa.constData(), static_cast<std::size_t>(m_testa.size()));
    // The whole-font checksum field must be zero while the sums are taken; it is filled in at the
    // end. The 1 at byte 50 announces the long offsets written above, whatever form the source
    // has.
    ScriviParola(testa, 8, 0);
    ScriviParola(testa, 10, 0);
    ScriviParola(testa, 50, 1);

    std::vector<std::pair<std::string, std::string>> tabelle;
    for (const char* nome : {"cvt ", "fpgm", "prep"})
        if (const QByteArray tabella = m_fonte.fontTable(nome); !tabella.isEmpty())
            tabelle.emplace_back(nome, tabella.toStdString());
    tabelle.emplace_back("glyf", std::move(glifi));
    tabelle.emplace_back("head", std::move(testa));
    tabelle.emplace_back("hhea", std::move(orizzontale));
    tabelle.emplace_back("hmtx", std::move(metriche));
    tabelle.emplace_back("loca", std::move(posizioni));
    tabelle.emplace_back("maxp", std::move(massimi));
    // The directory must be in tag order, and the hinting tables were put in first.
    std::ranges::sort(tabelle);

    const auto numero = static_cast<quint32>(tabelle.size());
    // The header wants the largest power of two within the table count: 9 tables give 8 and
    // exponent 3, so 128, 3 and 144 - 128 = 16 are written.
    quint32 potenza = 1, esponente = 0;
    while (potenza * 2 <= numero)
        potenza *= 2, ++esponente;
    std::string font;
    AggiungiLunga(font, 0x00010000);
    AggiungiParola(font, numero);
    AggiungiParola(font, potenza * 16);
    AggiungiParola(font, esponente);
    AggiungiParola(font, numero * 16 - potenza * 16);
    // Data begin after the 12-byte header and 16 bytes per table, at 156 for 9 tables. Offsets
    // allow for padding, whereas the recorded lengths do not.
    std::size_t posto = 12 + 16 * tabelle.size();
    std::size_t testaPosto = 0;
    for (const auto& [nome, dati] : tabelle) {
        font += nome;
        AggiungiLunga(font, SommaDiControllo(dati));
        AggiungiLunga(font, static_cast<quint32>(posto));
        AggiungiLunga(font, static_cast<quint32>(dati.size()));
        if (nome == "head")
            testaPosto = posto;
        posto += (dati.size() + 3) / 4 * 4;
    }
    for (const auto& [nome, dati] : tabelle) {
        font += dati;
        font.resize((font.size() + 3) / 4 * 4, '\0');
    }
    // Chosen so that the sum over the finished font is 0xB1B0AFBA. It goes in last because it
    // depends on the other bytes.
    const quint32 correzione = 0xB1B0AFBA - SommaDiControllo(font);
    ScriviParola(font, testaPosto + 8, correzione >> 16);
    ScriviParola(font, testaPosto + 10, correzione & 0xFFFF);
    return font;
}

std::string FontePDF::NomePostScript() const
{
    std::string nome;
    const auto aggiungi = [&](const QString& parte) {
        for (const QChar carattere : parte)
            if (carattere.unicode() < 128 && carattere.isLetterOrNumber())
                nome += static_cast<char>(carattere.unicode());
    };
    aggiungi(m_fonte.familyName());
    const QString stile = m_fonte.styleName();
    if (!stile.isEmpty() && stile.compare("Regular", Qt::CaseInsensitive) != 0 &&
        stile.compare("Book", Qt::CaseInsensitive) != 0) {
        nome += '-';
        aggiungi(stile);
    }
    if (nome.empty() || nome == "-")
        nome = "Fonte";
    // Six capitals that tell this subset from others of the same font.
    QCryptographicHash impronta(QCryptographicHash::Sha1);
    // The comma keeps glyphs 1, 23 apart from 12, 3, and the order of use counts too. A digest
    // byte of 200 gives 200 % 26 = 18, the letter S.
    for (const quint32 glifo : m_originali)
        impronta.addData(QByteArray::number(glifo) + ',');
    const QByteArray somma = impronta.result();
    std::string etichetta;
    for (int i = 0; i < 6; ++i)
        etichetta += static_cast<char>('A' + static_cast<quint8>(somma[i]) % 26);
    return etichetta + "+" + nome;
}

void FontePDF::Scrivi(OggettiPDF& oggetti, int tipo0) const
{
    // Numbers are taken first because the dictionaries name objects that are written later.
    const int cid = oggetti.Riserva(), descrittore = oggetti.Riserva(), file = oggetti.Riserva(),
              unicode = oggetti.Riserva();
    const std::string nome = NomePostScript();
    const double scala = 1000.0 / m_unita;
    std::string voci;
    const auto numero = [&](double valore) {
        ScriviNumero(voci, valore);
        voci += ' ';
    };
    const auto riferimento = [&](int oggetto) {
        ScriviIntero(voci, oggetto);
        voci += " 0 R";
    };

    voci = "/Type/Font/Subtype/Type0/BaseFont/" + nome + "/Encoding/Identity-H/DescendantFonts[";
    riferimento(cid);
    voci += "]/ToUnicode ";
    riferimento(unicode);
    oggetti.Dizionario(tipo0, voci);

    voci = "/Type/Font/Subtype/CIDFontType2/BaseFont/" + nome +
           "/CIDSystemInfo<</Registry(Adobe)/Ordering(Identity)/Supplement 0>>/CIDToGIDMap/Identity/FontDescriptor ";
    riferimento(descrittore);
    voci += "/W[";
    // Codes and glyph numbers coincide, so one run from 0 lists the widths in the order of
    // m_originali. Parts added by Sottoinsieme are left out, as Usa gave the pages no code for
    // them.
    voci += "0[";
    for (const quint32 glifo : m_originali) {
        ScriviNumero(voci, Avanzamento(glifo));
        voci += ' ';
    }
    voci += "]]";
    oggetti.Dizionario(cid, voci);

    const QByteArray post = m_fonte.fontTable("post");
    // A 16.16 fixed-point angle: 0xFFF40000 gives -12. It alone decides the 64 in the flags,
    // whereas m_corsivo also heeds the style bit in head.
    const double inclinazione = static_cast<qint32>(Lunga(post, 4)) / 65536.0;
    voci = "/Type/FontDescriptor/FontName/" + nome + "/Flags ";
    ScriviIntero(voci, inclinazione != 0 ? 4 + 64 : 4);
    voci += "/FontBBox[";
    for (const int dove : {36, 38, 40, 42})
        numero(ParolaConSegno(m_testa, dove) * scala);
    voci += "]/ItalicAngle ";
    numero(inclinazione);
    voci += "/Ascent ";
    numero(ParolaConSegno(m_orizzontale, 4) * scala);
    voci += "/Descent ";
    numero(ParolaConSegno(m_orizzontale, 6) * scala);
    voci += "/CapHeight ";
    numero(ParolaConSegno(m_orizzontale, 4) * scala);
    voci += "/StemV 80/FontFile2 ";
    riferimento(file);
    oggetti.Dizionario(descrittore, voci);

    const std::string font = Sottoinsieme();
    voci = "/Length1 ";
    ScriviIntero(voci, static_cast<long long>(font.size()));
    oggetti.Flusso(file, voci, Comprimi(font));

    std::string mappa = "/CIDInit/ProcSet findresource begin\n12 dict begin\nbegincmap\n"
                        "/CIDSystemInfo<</Registry(Adobe)/Ordering(UCS)/Supplement 0>>def\n"
                        "/CMapName/Adobe-Identity-UCS def\n/CMapType 2 def\n"
                        "1 begincodespacerange\n<0000><FFFF>\nendcodespacerange\n";
    std::vector<std::pair<quint32, QString>> voce;
    for (std::size_t numero = 1; numero < m_testi.size(); ++numero)
        if (!m_testi[numero].isEmpty())
            voce.emplace_back(static_cast<quint32>(numero), m_testi[numero]);
    // A bfchar block may hold at most 100 entries, so 250 make blocks of 100, 100 and 50.
    for (std::size_t da = 0; da < voce.size(); da += 100) {
        const std::size_t quanti = std::min<std::size_t>(100, voce.size() - da);
        ScriviIntero(mappa, static_cast<long long>(quanti));
        mappa += " beginbfchar\n";
        for (std::size_t i = da; i < da + quanti; ++i) {
            mappa += '<';
            Esadecimale(mappa, voce[i].first, 4);
            mappa += "><";
            // Each UTF-16 unit takes four digits, so glyph number 7 standing for the letters fi
            // pairs 0007 with 00660069.
            for (const QChar carattere : voce[i].second)
                Esadecimale(mappa, carattere.unicode(), 4);
            mappa += ">\n";
        }
        mappa += "endbfchar\n";
    }
    mappa += "endcmap\nCMapName currentdict/CMap defineresource pop\nend\nend\n";
    oggetti.Flusso(unicode, {}, Comprimi(mappa));
}

} // namespace korvine
