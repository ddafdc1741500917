// The records of a job's tables, as plain values. A field that an older table lacks is neither read nor written,
// but a known height that has no field to go to is an error.
#pragma once

#include "cad/core/Entita.h"
#include "geometry/Punto.h"
#include "platform/Colore.h"

#include <QString>

#include <array>
#include <map>
#include <optional>
#include <vector>

namespace korvine {

/// Height fields are known by their number: 2 stands for the fields "QUOTA2" and "NOTA2".
QString NomeCampoQuota(int numero);
QString NomeCampoNota(int numero);
/// The number in "QUOTA2", in any case; 0 for any other name.
int NumeroCampoQuota(const QString& campo);
int NumeroCampoNota(const QString& campo);

inline bool QuotaNota(double quota)
{
    return std::abs(quota - QuotaMancante) > TolleranzaGeometrica;
}

/// A height as a file writes it, the one rule of every reader of points: a blank field is the unknown height,
/// `QuotaMancante`, and never 0; nothing for a text that is no number.
std::optional<double> LeggiQuota(QStringView testo);

/// Points at most this far apart in plan are at the same place.
inline constexpr double TolleranzaStessoPunto = 0.015;

enum class GruppoPunto : char { Rilevato = ' ', SestoManuale = '+', SestoAutomatico = '*', Limite = '-' };

/// The group that a code such as "+" names; `Rilevato` for any other text.
GruppoPunto GruppoDaCodice(const QString& codice);

struct AltraQuota {
    int Numero = 0;
    double Quota = QuotaMancante;
    QString Nota;

    friend bool operator==(const AltraQuota&, const AltraQuota&) = default;
};

struct PuntoLavoro {
    QString Nome;
    QString Descrizione;
    Punto3D Posizione; ///< Z is height 1.
    QString Nota;      ///< Of height 1.
    GruppoPunto Gruppo = GruppoPunto::Rilevato;
    QString Passata; ///< What the point is in a machine job: "PASSATA3", "CONTORNO"...
    QString Tempo;
    QString Marca; ///< The work mark of the table checks.
    /// Heights 2 and up. One that is not listed is written as unknown.
    std::vector<AltraQuota> AltreQuote;
    /// Where it was read, from 0; -1 for a new one. So in every record below.
    int Record = -1;

    Punto2D XY() const { return Posizione.XY(); }
    /// `QuotaMancante` when the point has no such height.
    double Quota(int numero) const;
    QString NotaDi(int numero) const;
    void ImpostaQuota(int numero, double quota);
    void ImpostaNota(int numero, const QString& nota);
    /// Whether it stakes out a centre pivot.
    bool DiPivot() const { return Descrizione.startsWith(u"PIVOT"); }

    friend bool operator==(const PuntoLavoro&, const PuntoLavoro&) = default;
};

/// An end of a segment or a corner of a triangle: a point's name with a copy of its position.
struct VerticeLavoro {
    QString Nome;
    Punto3D Posizione;

    Punto2D XY() const { return Posizione.XY(); }

    friend bool operator==(const VerticeLavoro&, const VerticeLavoro&) = default;
};

/// A damaged table may hold any other letter, or a blank.
enum class TipoSegmento : char { Contorno = 'C', Vincolo = 'D' };

/// A side of the contour, a constraint, or a limit of a planting layout.
struct SegmentoLavoro {
    VerticeLavoro A;
    VerticeLavoro B;
    TipoSegmento Tipo = TipoSegmento::Contorno;
    QString CampoQuota = QStringLiteral("QUOTA1");
    QString Marca;
    int Record = -1;

    friend bool operator==(const SegmentoLavoro&, const SegmentoLavoro&) = default;
};

struct TriangoloLavoro {
    std::array<VerticeLavoro, 3> Vertici;
    QString CampoQuota = QStringLiteral("QUOTA1");
    int Record = -1;

    friend bool operator==(const TriangoloLavoro&, const TriangoloLavoro&) = default;
};

/// Where the values of a height field came from.
struct InfoQuota {
    QString CampoQuota;
    QString Nome;
    QString Descrizione;
    QString Origine;
    QString Data;
    int Record = -1;

    friend bool operator==(const InfoQuota&, const InfoQuota&) = default;
};

struct DatiTecnico {
    QString Nominativo, Indirizzo, Cap, Comune, Provincia, Stato, Telefono, Fax, Email;

    friend bool operator==(const DatiTecnico&, const DatiTecnico&) = default;
};

/// A job's record in the archive. Dates are "31-12-2024" and times "08:30:00". Measures are texts, as stored: they
/// may be empty or say "NON CALCOLATA" (see `TestoReale` and `ConvertiReale`).
struct SchedaLavoro {
    QString Nome;
    DatiTecnico Tecnico;
    QString Azienda, Attrezzo, Lavorazione, Coltura, Data, Campo, Descrizione;
    QString TipoImport;
    QString Perimetro, SuperficiePiana, SuperficieInclinata;

    // Of a machine job.
    QString Modalita;
    QString SuperficieTotale, SuperficieLavorata, PercentualeLavorata, Resa;
    QString DataInizio, DataFine, OraInizio, OraFine;
    std::optional<int> NumeroPassate;
    QString Sinistra, Destra, SinistraContorno, DestraContorno;
    QString Strumento, Materiale;

    std::optional<Colore> ColorePlanimetria;
    QString Selezione;
    /// The labels of the height fields, by number; blank ones are left out.
    std::map<int, QString> EtichetteQuote;
    int Record = -1;

    friend bool operator==(const SchedaLavoro&, const SchedaLavoro&) = default;
};

} // namespace korvine
