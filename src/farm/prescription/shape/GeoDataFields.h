// The attribute table of a list of shapes: typed fields, and records that hold each value as text.
#pragma once

#include <QDate>
#include <QStringList>

#include <optional>
#include <variant>
#include <vector>

namespace korvine {

enum class TipoCampoGeo {
    Sconosciuto = 0,
    Testo = 1,
    InteroCorto = 2,
    Intero = 3,
    Parola = 4,
    Logico = 5,
    Reale = 6,
    Valuta = 7,
    Decimale = 8,
    Data = 9,
    Ora = 10,
    DataOra = 11,
    Binario = 15,
    Memo = 16,
    Grafico = 17,
    MemoFormattato = 18
};

QString FieldTypeName(TipoCampoGeo tipo);

/// The first alternative is Null. A logical value is the text "T" or "F".
using ValoreGeo = std::variant<std::monostate, QString, qint64, double, QDate>;

struct TGeoDataField {
    QString Name;
    TipoCampoGeo Type = TipoCampoGeo::Testo;
    int Size = 15;
    int Decimals = 0;
    bool Export = true;

    /// Also gives the field the usual size and decimals of that type.
    void SetType(TipoCampoGeo tipo);
    /// A text is at most 254 wide.
    void SetSize(int larghezza);

    bool Intero() const;
    bool Reale() const;
    /// Its cells hold "yyyymmdd".
    bool Data() const;
    /// Null for a blank cell; the text as it stands for one that is no value of this type.
    ValoreGeo ValueOf(const QString& cella) const;
};

struct TGeoDataRecord {
    QStringList Cells; ///< One for each field.
    bool Deleted = false;
};

/// Names ignore case. An index out of range throws `Errore`.
class TGeoDataFields {
public:
    const std::vector<TGeoDataField>& Fields() const { return m_campi; }
    const TGeoDataField& Field(int indice) const;
    /// Throws `Errore` for an unknown name.
    const TGeoDataField& FieldByName(const QString& nome) const;
    std::optional<int> IndexOf(const QString& nome) const;
    QStringList FieldNames() const;
    /// Of the fields that are exported.
    int RecordWidth() const;
    /// A name of at most `lunghezza` characters that no field has.
    QString UniqueName(const QString& nome, int lunghezza) const;

    /// The field stays where it is until the next change of the fields. One without a name is called after its place.
    TGeoDataField& AddField(const QString& nome, TipoCampoGeo tipo = TipoCampoGeo::Testo);
    void DeleteField(int indice);
    /// The cells go with their field.
    void MoveField(int da, int a);
    void ClearFields();

    int RecordCount() const { return int(m_record.size()); }
    const TGeoDataRecord& Record(int indice) const;
    /// Gives its index.
    int AddRecord(TGeoDataRecord record = {});
    void DeleteRecord(int indice);
    void ClearRecords() { m_record.clear(); }

    ValoreGeo Value(int record, int campo) const;
    /// False, and no change, for an unknown name.
    bool SetValue(int record, const QString& nome, const ValoreGeo& valore);
    /// Throws `Errore` for an unknown name, or a text that is no value of the field's type.
    void SetText(int record, const QString& nome, const QString& testo);

private:
    std::vector<TGeoDataField> m_campi;
    std::vector<TGeoDataRecord> m_record;
};

/// The value as a cell holds it.
QString TestoCella(const ValoreGeo& valore);

} // namespace korvine
