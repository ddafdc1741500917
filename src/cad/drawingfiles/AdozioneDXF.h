// Fits the tables and the records of a parsed DXF file to the open drawing. Nothing here can fail.
#pragma once

#include "cad/drawingfiles/ContenutoDXF.h"

#include <QStringList>

#include <map>

namespace korvine {

/// The names of a file that the drawing holds shorter, since it keeps no more than `LunghezzaNomeLayer` letters of a
/// layer's name and `MaxNomeTipoLinea` of a linetype's: several such names may become one.
class NomiAccorciati {
public:
    struct Voce {
        QString Proprio;   ///< The name in the drawing.
        QStringList Letti; ///< Every name of the file that became it.
    };

    /// The file named a layer so, which became that one of the drawing.
    void NotaLayer(const QString& letto, int layer);
    /// The same for a linetype, by its index in `ListaTipiLinea`.
    void NotaTipoLinea(const QString& letto, int tipo);
    /// Those that took a name other than their own.
    std::vector<Voce> Layer() const;
    std::vector<Voce> TipiLinea() const;

private:
    std::map<int, QStringList> m_layer;
    std::map<int, QStringList> m_tipiLinea;
};

void AdottaTestataDXF(const TestataDXF& testata);

/// Adds the linetypes, layers and text styles that the drawing lacks. With `sostituisci` the file also has its way
/// with layer "0" and with styles of the same name. Gives what there is to say about fonts that were not found.
/// `nonDefiniti` is told the linetypes that layers name and neither the file nor the drawing defines.
QStringList AdottaTabelleDXF(const ContenutoDXF& contenuto, bool sostituisci, NomiAccorciati* accorciati = nullptr,
                             TralasciatiDXF* nonDefiniti = nullptr);

/// Turns the name indexes of a file's records into those of the drawing, looking each name up once. A linetype, a
/// text style or a pattern that the drawing lacks becomes its default, and `nonDefiniti` is told its name.
class RiferimentiDXF {
public:
    explicit RiferimentiDXF(const std::vector<QString>& nomi, NomiAccorciati* accorciati = nullptr,
                            TralasciatiDXF* nonDefiniti = nullptr);

    /// A layer that the drawing lacks is added with that colour.
    int Layer(int nome, Colore tinta = Bianco);
    /// Also gives the records their default heights, the state of their layers and the number of an undo operation.
    void Risolvi(std::span<InfoEntita> record, int operazione = 0);

private:
    using Memoria = std::vector<std::optional<int>>;

    int TipoLinea(int nome);
    int Stile(int nome);
    int Riempimento(int nome);
    void RisolviAspetto(InfoEntita& record);

    void NonDefinito(VoceDXF voce, int nome);

    const std::vector<QString>& m_nomi;
    NomiAccorciati* m_accorciati;
    TralasciatiDXF* m_nonDefiniti;
    Memoria m_layer;
    Memoria m_tipiLinea;
    Memoria m_stili;
    Memoria m_riempimenti;
    int m_stileStandard;
};

/// Makes records stand without any table: the layer by name, every other reference at its default, and
/// `QuotaMancante` for the heights that the file lacks.
void SlegaRecordDXF(std::span<InfoEntita> record, const std::vector<QString>& nomi);

} // namespace korvine
