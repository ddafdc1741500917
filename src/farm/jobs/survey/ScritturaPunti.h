// How layouts, imports, the GPS and the point commands put points and segments into the current job.
#pragma once

#include "farm/jobs/RecordLavoro.h"
#include "platform/Esito.h"

#include <QHash>
#include <QSet>

#include <unordered_map>

namespace korvine {

struct NuovoPunto {
    QString Nome; ///< Not checked against those in use.
    QString Descrizione = {};
    QString Nota = {}; ///< "*", "+" and "-" are the point's group as well.
    Punto3D Posizione;
};

struct PuntoScritto {
    /// The name that was asked for, or that of the point which already lay there.
    QString Nome;
    bool Aggiunto = false;
};

/// Any number of additions for one reading and one writing of the tables. Nothing is stored before `Salva`:
///
///     Risultato<LottoPunti> lotto = LottoPunti::Apri();
///     if (!lotto)
///         return lotto;
///     for (const Punto3D& palo : pali)
///         lotto->AggiungiPunto({.Nome = lotto->NuovoNomePunto(), .Nota = "*", .Posizione = palo});
///     return lotto->Salva();
class LottoPunti {
public:
    static Risultato<LottoPunti> Apri();

    /// Adds nothing within `TolleranzaStessoPunto` of another point, whatever the heights.
    PuntoScritto AggiungiPunto(const NuovoPunto& nuovo);
    /// With the lowest number, from 1, that gives a name which is not in use. Where the name would not fit the
    /// table's field, the prefix loses its end: the number and the suffix, which tell the name from its siblings, stay.
    QString NuovoNomePunto(const QString& prefisso = {}, const QString& suffisso = {});
    bool NomeInUso(const QString& nome) const { return m_nomi.contains(nome); }
    /// The name of the point stored at these very coordinates, to the millimetre, or else a new one.
    QString NomePuntoInCoordinate(const QString& prefisso, const QString& suffisso, Punto2D posizione);

    /// Takes the place of a segment between the same two names, in either direction, of the same height field.
    /// With `tutteLeQuote` there is one for each height field of the job.
    void AggiungiSegmentoContorno(SegmentoLavoro segmento, bool tutteLeQuote = false);
    /// Takes the place of a segment between the same two names, whatever its height field.
    void AggiungiSegmentoLimite(const VerticeLavoro& a, const VerticeLavoro& b, bool traLeLinee = true,
                                TipoSegmento tipo = TipoSegmento::Contorno);

    /// Stores all that was added since the last call, or nothing.
    Esito Salva();

    /// Of the table's field of names; 0 when it is not known.
    int LarghezzaNome() const { return m_larghezzaNome; }

private:
    struct SegmentoDaScrivere {
        SegmentoLavoro Segmento;
        bool PerQuota; ///< Whether only a segment of its own height field gives way to it.
    };

    LottoPunti() = default;
    void Registra(const QString& nome, Punto2D posizione);
    /// The first point within `distanza`, which is at most `TolleranzaStessoPunto`.
    std::optional<int> PrimoEntro(Punto2D posizione, double distanza) const;
    Esito Scrivi() const;
    static void Fondi(std::vector<SegmentoLavoro>& segmenti, const std::vector<SegmentoDaScrivere>& nuovi);

    std::vector<VerticeLavoro> m_punti; ///< Those stored and those to come, in the order of the table.
    std::unordered_multimap<quint64, int> m_celle;
    QSet<QString> m_nomi;
    QHash<std::pair<QString, QString>, int> m_numeriOccupati; ///< By prefix and suffix: all up to this one are taken.
    std::optional<QStringList> m_campiQuota;
    int m_larghezzaNome = 0; ///< Of the table's field of names; 0 when it is not known.

    std::vector<PuntoLavoro> m_nuovi;
    std::vector<SegmentoDaScrivere> m_contorni;
    std::vector<SegmentoDaScrivere> m_linee;
};

// For a single point: each call reads the whole table. A failure is shown to the user, and gives nothing.
std::optional<PuntoScritto> AggiungiPunto(const NuovoPunto& nuovo);
QString NuovoNomePunto(const QString& prefisso = {}, const QString& suffisso = {});

/// Names the points "1", "2"... in the order of the table, in the segments and triangles too, as one change. A pivot's
/// stake-out points keep their names.
Esito RinumeraPuntiInOrdine();
/// The same, showing a failure.
void RinumeraPuntiLavoro();

} // namespace korvine
