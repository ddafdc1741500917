/*
 * Keeps a table of fields and records in which each cell is text, whatever its field's type.
 * Reading goes through Value to ValueOf, which turns the text into a typed value or null; writing
 * goes through SetValue, which turns a value back into text with TestoCella. Each record holds one
 * cell per field at the field's own index, so the methods that add, delete, move or clear fields
 * change the records in the same step. Bad indexes throw an Errore.
 */
#include "farm/prescription/shape/GeoDataFields.h"

#include "farm/prescription/shape/Errori.h"
#include "platform/Conversioni.h"
#include "platform/Testo.h"

namespace korvine {
namespace {

using enum TipoCampoGeo;

/// A cell that does not read as its field's type keeps its text as it stands: a number that another program's table
/// garbled, or a date that no calendar has, is the file's, not nothing.
ValoreGeo ValoreNumerico(const TGeoDataField& campo, const QString& testo)
{
    // Asterisks alone are how GIS programs write a number that is null.
    if (std::ranges::all_of(testo, [](QChar c) { return c == u'*'; }))
        return {};
    // Tried first, because a double holds every whole number exactly only up to 2^53.
    if (campo.Intero())
        if (const auto intero = LeggiIntero64(testo))
            return qint64(*intero);
    const auto numero = LeggiReale(QString(testo).replace(u',', u'.'));
    if (!numero)
        return testo;
    // A field declared without decimals may still hold some: "12.7" stays 12.7, never 13.
    if (campo.Intero() && *numero == std::trunc(*numero)) {
        // A whole number past 64 bits, such as a parcel's code, keeps its digits: a double would change the last ones.
        if (std::abs(*numero) >= 9e18)
            return testo;
        return qint64(*numero);
    }
    return *numero;
}

// Takes eight digits as year, month and day: "20240131" is a date, while "20240230" passes the
// digit test, is no valid date and stays text.
ValoreGeo ValoreData(const QString& testo)
{
    // How several writers leave a date blank.
    if (testo == u"00000000")
        return {};
    if (testo.size() != 8 || !std::ranges::all_of(testo, CifraAscii))
        return testo;
    const QDate data(testo.first(4).toInt(), testo.sliced(4, 2).toInt(), testo.last(2).toInt());
    return data.isValid() ? ValoreGeo(data) : ValoreGeo(testo);
}

ValoreGeo ValoreLogico(const QString& testo)
{
    if (testo == u"?")
        return {};
    // The cell is looked up as a piece of this list, in any case: "0", "f", "No" and "false" give
    // F, while "1" and "Y" give T.
    return QString(QStringView(u"0F,FALSE,NO").contains(testo, Qt::CaseInsensitive) ? "F" : "T");
}

} // namespace

QString FieldTypeName(TipoCampoGeo tipo)
{
    switch (tipo) {
    case Testo: return "Text";
    case InteroCorto:
    case Intero:
    case Parola: return "Integer";
    case Logico: return "True/False";
    case Reale: return "Float";
    case Valuta: return "Currency";
    case Decimale: return "Binary Coded Decimal";
    case Data: return "Date";
    case Ora: return "Time";
    case DataOra: return "DateTime";
    case Binario: return "Uknown Object";
    case Memo:
    case MemoFormattato: return "Memo";
    case Grafico: return "Graphic";
    default: return "Unknown";
    }
}

QString TestoCella(const ValoreGeo& valore)
{
    if (const auto* testo = std::get_if<QString>(&valore))
        return *testo;
    if (const auto* intero = std::get_if<qint64>(&valore))
        return QString::number(*intero);
    if (const auto* reale = std::get_if<double>(&valore))
        return TestoReale(*reale);
    // Null matches none of the types and ends as an empty text. A date is written as ValoreData
    // reads it, 5 March 2024 as "20240305".
    const auto* data = std::get_if<QDate>(&valore);
    return data ? Format("%.4d%.2d%.2d", data->year(), data->month(), data->day()) : QString();
}

// Overwrites size and decimals with the type's defaults, so a different width must be set
// afterwards. Type is assigned first because Data and Reale test it.
void TGeoDataField::SetType(TipoCampoGeo tipo)
{
    Type = tipo;
    Size = Data() ? 8 : tipo == Logico ? 1 : 15;
    Decimals = Reale() ? 4 : 0;
}

void TGeoDataField::SetSize(int larghezza)
{
    Size = Type == Testo ? std::min(larghezza, 254) : larghezza;
}

// This test and the two below are ranges over TipoCampoGeo, so they depend on the order of its
// enumerators.
bool TGeoDataField::Intero() const
{
    return Type >= InteroCorto && Type <= Parola;
}

bool TGeoDataField::Reale() const
{
    return Type >= TipoCampoGeo::Reale && Type <= Decimale;
}

bool TGeoDataField::Data() const
{
    return Type >= TipoCampoGeo::Data && Type <= DataOra;
}

ValoreGeo TGeoDataField::ValueOf(const QString& cella) const
{
    const QString testo = TagliaSpazi(cella);
    if (testo.isEmpty())
        return {};
    if (Intero() || Reale())
        return ValoreNumerico(*this, testo);
    if (Data())
        return ValoreData(testo);
    if (Type == Logico)
        return ValoreLogico(testo);
    return Type == Testo || Type == Memo ? ValoreGeo(testo) : ValoreGeo();
}

const TGeoDataField& TGeoDataFields::Field(int indice) const
{
    return m_campi[IndiceVerificato(indice, m_campi.size())];
}

const TGeoDataField& TGeoDataFields::FieldByName(const QString& nome) const
{
    const auto indice = IndexOf(nome);
    if (!indice)
        throw ErroreGeo(Format("Field name \"%s\" does not exist.", nome));
    return m_campi[*indice];
}

std::optional<int> TGeoDataFields::IndexOf(const QString& nome) const
{
    const auto campo = std::ranges::find_if(m_campi, [&](const auto& c) { return UgualiSenzaCaso(c.Name, nome); });
    if (campo == m_campi.end())
        return std::nullopt;
    return int(campo - m_campi.begin());
}

QStringList TGeoDataFields::FieldNames() const
{
    QStringList nomi;
    for (const TGeoDataField& campo : m_campi)
        nomi += campo.Name;
    return nomi;
}

// Only exported fields count: widths of 10 and 8 exported and 15 not exported give 18. The
// deletion mark of one byte that starts a dBASE record is not included.
int TGeoDataFields::RecordWidth() const
{
    int larghezza = 0;
    for (const TGeoDataField& campo : m_campi)
        larghezza += campo.Export ? campo.Size : 0;
    return larghezza;
}

QString TGeoDataFields::UniqueName(const QString& nome, int lunghezza) const
{
    if (lunghezza < 1)
        lunghezza = 30;
    QString unico = nome.left(lunghezza);
    int omonimi = 0;
    for (const TGeoDataField& campo : m_campi) {
        if (!UgualiSenzaCaso(campo.Name.left(lunghezza), unico))
            continue;
        const QString cifre = QString::number(++omonimi);
        // Digits replace the tail only where there is no room: at length 10, "PRODUZIONE" becomes
        // "PRODUZION1" and "Resa" becomes "Resa1".
        unico = unico.left(lunghezza - cifre.size()) + cifre;
    }
    return unico;
}

TGeoDataField& TGeoDataFields::AddField(const QString& nome, TipoCampoGeo tipo)
{
    TGeoDataField& campo = m_campi.emplace_back();
    campo.Name = nome.isEmpty() ? Format("Field %d", m_campi.size()) : nome;
    campo.SetType(tipo);
    for (TGeoDataRecord& record : m_record)
        record.Cells.append(QString());
    return campo;
}

void TGeoDataFields::DeleteField(int indice)
{
    // The index is checked before anything is erased, so a bad one leaves fields and cells in
    // step.
    m_campi.erase(m_campi.begin() + IndiceVerificato(indice, m_campi.size()));
    for (TGeoDataRecord& record : m_record)
        record.Cells.removeAt(indice);
}

void TGeoDataFields::MoveField(int da, int a)
{
    const TGeoDataField campo = Field(da);
    // The target is the place after removal: from A B C D, moving 0 to 2 gives B C A D. Field has
    // already refused an empty list, for which the upper bound of clamp would fall below 0.
    a = std::clamp(a, 0, int(m_campi.size()) - 1);
    m_campi.erase(m_campi.begin() + da);
    m_campi.insert(m_campi.begin() + a, campo);
    for (TGeoDataRecord& record : m_record)
        record.Cells.move(da, a);
}

void TGeoDataFields::ClearFields()
{
    m_campi.clear();
    for (TGeoDataRecord& record : m_record)
        record.Cells.clear();
}

const TGeoDataRecord& TGeoDataFields::Record(int indice) const
{
    return m_record[IndiceVerificato(indice, m_record.size())];
}

int TGeoDataFields::AddRecord(TGeoDataRecord record)
{
    // Missing cells are added empty and surplus ones cut, so that Value can index them by field.
    record.Cells.resize(qsizetype(m_campi.size()));
    m_record.push_back(std::move(record));
    return RecordCount() - 1;
}

void TGeoDataFields::DeleteRecord(int indice)
{
    m_record.erase(m_record.begin() + IndiceVerificato(indice, m_record.size()));
}

ValoreGeo TGeoDataFields::Value(int record, int campo) const
{
    const TGeoDataField& definizione = Field(campo);
    return definizione.ValueOf(Record(record).Cells[campo]);
}

// An unknown name changes nothing and gives false; under a known name, a bad record index throws.
// The value is not matched against the field's type.
bool TGeoDataFields::SetValue(int record, const QString& nome, const ValoreGeo& valore)
{
    const auto campo = IndexOf(nome);
    if (campo)
        m_record[IndiceVerificato(record, m_record.size())].Cells[*campo] = TestoCella(valore);
    return campo.has_value();
}

// Unlike SetValue, refuses text that does not suit an integer, real or date field. Numbers are
// stored as typed, dates in the eight-digit form.
void TGeoDataFields::SetText(int record, const QString& nome, const QString& testo)
{
    const TGeoDataField& campo = FieldByName(nome);
    const std::optional<QDate> data = LeggiData(testo);
    if ((campo.Intero() && !VerificaIntero(testo)) || (campo.Reale() && !VerificaReale(testo)) ||
        (campo.Data() && !data))
        throw ErroreGeo(Format("\"%s\" is not a valid %s value.", testo, FieldTypeName(campo.Type)));
    SetValue(record, nome, campo.Data() ? ValoreGeo(*data) : ValoreGeo(testo));
}

} // namespace korvine
