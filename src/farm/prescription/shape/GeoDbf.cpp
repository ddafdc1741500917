#include "farm/prescription/shape/GeoDbf.h"

#include "farm/jobs/NomiArchiviabili.h"
#include "farm/prescription/shape/Binario.h"
#include "farm/prescription/shape/Errori.h"
#include "platform/Codifica.h"
#include "platform/Conversioni.h"
#include "platform/File.h"
#include "platform/FormatoTabella.h"
#include "platform/Percorsi.h"
#include "platform/Tabella.h"
#include "platform/Tentativi.h"
#include "platform/Testo.h"

namespace korvine {
namespace {

using enum TipoCampoGeo;

/// The size of the header, and of each field descriptor after it.
constexpr int Blocco = 32;
constexpr int LunghezzaNome = 10;
constexpr char FineDescrittori = 0x0D;
constexpr char FineFile = 0x1A;

TipoCampoGeo TipoDaLettera(char lettera, int decimali)
{
    switch (lettera) {
    case 'C': return Testo;
    case 'N':
    case 'F': return decimali > 0 ? Reale : Intero;
    case 'D': return DataOra;
    case 'L': return Logico;
    case 'M': return Memo;
    default: return Sconosciuto;
    }
}

char LetteraDi(const TGeoDataField& campo)
{
    if (campo.Intero() || campo.Reale())
        return 'N';
    if (campo.Data())
        return 'D';
    switch (campo.Type) {
    case Testo: return 'C';
    case Logico: return 'L';
    case Binario:
    case Memo: return 'M';
    default: return 0;
    }
}

bool Scrivibile(const TGeoDataField& campo)
{
    return LetteraDi(campo) != 'M' && LetteraDi(campo) != 0;
}

int LarghezzaScritta(const TGeoDataField& campo)
{
    return std::clamp(campo.Size, 1, 255);
}

int DecimaliScritti(const TGeoDataField& campo)
{
    return LetteraDi(campo) == 'N' ? std::clamp(campo.Decimals, 0, 10) : 0;
}

/// A field as the table browser reads it, a text wider than 255 too; its name was read in Windows-1252, whose every
/// byte is a letter of its own. Gives the width of the field in the file.
int AggiungiCampo(TGeoDataFields& tabella, const Campo& letto, const PaginaCodici& codifica)
{
    const QString nome = TagliaSpazi(codifica.Decodifica(InAnsi(letto.Nome)));
    TGeoDataField& campo = tabella.AddField(tabella.IndexOf(nome) ? tabella.UniqueName(nome, LunghezzaNome) : nome,
                                            TipoDaLettera(letto.Tipo, letto.Decimali));
    campo.SetSize(letto.Larghezza);
    campo.Decimals = campo.Reale() ? letto.Decimali : 0;
    return letto.Larghezza;
}

QByteArray Descrittore(const TGeoDataField& campo)
{
    if (const QString mancante = PaginaCodici().Mancante(campo.Name); !mancante.isEmpty())
        throw Errore(TraduciFormato("Il carattere %s del nome del campo %s non può essere scritto nella tabella, che è "
                                    "nella codifica %s",
                                    mancante, campo.Name, QString("windows-1252")));
    QByteArray byte = InAnsi(campo.Name).left(LunghezzaNome).leftJustified(Blocco, 0);
    byte[11] = LetteraDi(campo);
    byte[16] = char(LarghezzaScritta(campo));
    byte[17] = char(DecimaliScritti(campo));
    return byte;
}

QByteArray Intestazione(const TGeoDataFields& tabella, int righe)
{
    QByteArray descrittori;
    int lunghezzaRiga = 1;
    for (const TGeoDataField& campo : tabella.Fields()) {
        if (!campo.Export)
            continue;
        descrittori += Descrittore(campo);
        lunghezzaRiga += LarghezzaScritta(campo);
    }
    const QDate oggi = QDate::currentDate();
    QByteArray byte;
    for (const int valore : {3, oggi.year() - 1900, oggi.month(), oggi.day()})
        byte += char(valore);
    AccodaLittleEndian<qint32>(byte, righe);
    AccodaLittleEndian(byte, quint16(Blocco + descrittori.size() + 1));
    AccodaLittleEndian(byte, quint16(lunghezzaRiga));
    return byte.leftJustified(Blocco, 0) + descrittori + FineDescrittori;
}

/// A number that is too wide loses decimals and, failing that, becomes asterisks: cut short it would be another one.
QByteArray NumeroInCella(const ValoreGeo& valore, int larghezza, int decimali)
{
    const auto* reale = std::get_if<double>(&valore);
    for (; decimali >= 0; --decimali)
        if (const QString testo = reale ? TestoDecimali(*reale, decimali) : TestoCella(valore);
            testo.size() <= larghezza)
            return testo.toLatin1().rightJustified(larghezza);
    return QByteArray(larghezza, '*');
}

/// A text wider than its field is cut there and counted, as every table of the program stores one.
QByteArray Cella(const TGeoDataField& campo, const QString& testo, const QString& file, NomiCambiati& cambiati)
{
    const ValoreGeo valore = Scrivibile(campo) ? campo.ValueOf(testo) : ValoreGeo();
    if (LetteraDi(campo) == 'N')
        return NumeroInCella(std::holds_alternative<QString>(valore) ? ValoreGeo() : valore, LarghezzaScritta(campo),
                             DecimaliScritti(campo));
    // The table names no code page, so it is read as Windows-1252: a letter that this lacks would become another.
    const QString scritto = TestoCella(valore);
    if (const QString mancante = PaginaCodici().Mancante(scritto); !mancante.isEmpty())
        throw Errore(TraduciFormato("Il carattere %s di %s non può essere scritto nel campo %s del file %s, che è "
                                    "nella codifica %s",
                                    mancante, scritto, campo.Name, file, QString("windows-1252")));
    return InAnsi(cambiati.Adatta(scritto, LarghezzaScritta(campo))).leftJustified(LarghezzaScritta(campo), ' ');
}

} // namespace

void TGeoDbf::Open(const QString& file, TGeoDataFields& tabella)
{
    *this = {};
    const auto letto = LeggiFile(file);
    Esigi(letto);
    // A table cut short would leave its last shapes without a row, and so without a word: the table browser's check.
    Esigi(Tabella::VerificaIntera(file, *letto));
    const char* byte = letto->constData();
    // The table browser's reading of the header, which that check has found sound.
    const IntestazioneTabella intestazione = LeggiIntestazione(*letto).value();
    const int inizioRighe = intestazione.Lunghezza;

    constexpr int Driver = 29;
    Risultato<PaginaCodici> codifica = CodificaDbf(file, quint8(byte[Driver]));
    Esigi(codifica);
    m_codifica = std::move(*codifica);
    tabella.ClearFields();
    for (const Campo& campo : intestazione.Campi)
        m_larghezze.push_back(AggiungiCampo(tabella, campo, m_codifica));
    m_byte = *letto;
    m_inizioRighe = inizioRighe;
    m_lunghezzaRiga = intestazione.LunghezzaRecord;
    if (m_lunghezzaRiga > 0)
        m_righe = int(
            std::min<qint64>(qFromLittleEndian<quint32>(byte + 4), (m_byte.size() - inizioRighe) / m_lunghezzaRiga));
    VerificaCodifica(file, tabella);
}

void TGeoDbf::VerificaCodifica(const QString& file, const TGeoDataFields& tabella) const
{
    // A page that is not the table's, which a .cpg or the language byte named wrongly, would turn letters into marks
    // that stand for none.
    if (m_codifica.Windows1252())
        return;
    for (int riga = 1; riga <= m_righe; ++riga) {
        qsizetype posizione = m_inizioRighe + qsizetype(riga - 1) * m_lunghezzaRiga + 1;
        for (std::size_t campo = 0; campo < m_larghezze.size(); ++campo) {
            const qsizetype larghezza = std::clamp<qsizetype>(m_byte.size() - posizione, 0, m_larghezze[campo]);
            // Only a text that fills its field can end in half a character, where a writer cut it.
            const QByteArray cella = m_byte.sliced(posizione, larghezza).trimmed();
            if (!m_codifica.Leggibile(cella.size() < larghezza ? cella + ' ' : cella))
                throw Errore(
                    TraduciFormato("Il testo del campo %s della riga %d del file %s non si legge nella codifica "
                                   "%s che il file nomina: il file Shape non è stato letto",
                                   tabella.Field(int(campo)).Name, riga, NomeDelFile(file), m_codifica.Nome()));
            posizione += larghezza;
        }
    }
}

TGeoDataRecord TGeoDbf::ReadRow(int riga) const
{
    if (m_byte.isEmpty())
        throw ErroreGeo("DBase file is not open.");
    if (riga < 1 || riga > m_righe)
        throw ErroreGeo("Record out of range.");
    QByteArrayView resto =
        QByteArrayView(m_byte).sliced(m_inizioRighe + qsizetype(riga - 1) * m_lunghezzaRiga, m_lunghezzaRiga);
    TGeoDataRecord record{.Cells = {}, .Deleted = resto[0] == '*'};
    record.Cells.reserve(qsizetype(m_larghezze.size()));
    resto = resto.sliced(1);
    for (const int larghezza : m_larghezze) {
        const qsizetype presenti = std::min<qsizetype>(larghezza, resto.size());
        record.Cells += m_codifica.Decodifica(resto.first(presenti).trimmed());
        resto = resto.sliced(presenti);
    }
    return record;
}

bool TGeoDbf::LosesData(const TGeoDataFields& tabella)
{
    return std::ranges::any_of(tabella.Fields(), [](const auto& campo) { return campo.Export && !Scrivibile(campo); });
}

QString TGeoDbf::Write(const QString& file, const TGeoDataFields& tabella, const std::vector<int>& record)
{
    if (file.isEmpty())
        throw ErroreGeo("File name not available.");
    QByteArray byte = Intestazione(tabella, int(record.size()));
    NomiCambiati cambiati;
    for (const int indice : record) {
        const TGeoDataRecord& riga = tabella.Record(indice);
        byte += riga.Deleted ? '*' : ' ';
        for (int i = 0; i < riga.Cells.size(); ++i)
            if (tabella.Field(i).Export)
                byte += Cella(tabella.Field(i), riga.Cells[i], file, cambiati);
    }
    if (!record.empty())
        byte += FineFile;
    Esigi(ScriviFile(file, byte));
    return cambiati.Resoconto();
}

} // namespace korvine
