/*
 * Finds the triangles that single lines enclose in plan, and saves them as the points and
 * triangles of the job. The search first indexes the line ends by their place in plan, then closes
 * each edge with the neighbours of its first end. Raccolta gives the corners their numbers and
 * drops repeats. The triangles refer to corners by number, so the points are saved before them.
 */
#include "farm/points/import/TriangoliDaLinee.h"

#include "farm/jobs/Schedario.h"
#include "platform/Tentativi.h"

#include <QSet>

namespace korvine {

namespace {

using InPianta = std::pair<double, double>;

InPianta Pianta(const Punto3D& punto)
{
    return {punto.X, punto.Y};
}

/// Numbers the corners, and keeps each triangle once.
class Raccolta {
public:
    void AggiungiTriangolo(const Punto3D& a, const Punto3D& b, const Punto3D& c)
    {
        const std::array triangolo{Numero(a), Numero(b), Numero(c)};
        // Sorted, the corners give one key whatever edge the triangle was found from: (4, 2, 7)
        // and (7, 4, 2) both become (2, 4, 7). The list keeps the order of the first find.
        std::array ordinati = triangolo;
        std::ranges::sort(ordinati);
        const qsizetype prima = m_visti.size();
        m_visti.insert({{ordinati[0], ordinati[1]}, ordinati[2]});
        if (m_visti.size() > prima)
            Trovati.Triangoli.push_back(triangolo);
    }

    Triangolazione Trovati;

private:
    int Numero(const Punto3D& vertice)
    {
        // A new key gives 0, so the map holds the place plus one: the first corner is stored as 1
        // and returned as 0.
        int& numero = m_numeri[{Pianta(vertice), vertice.Z}];
        if (numero == 0) {
            Trovati.Vertici.push_back(vertice);
            numero = int(Trovati.Vertici.size());
        }
        return numero - 1;
    }

    QHash<std::pair<InPianta, double>, int> m_numeri;
    QSet<std::pair<std::pair<int, int>, int>> m_visti;
};

} // namespace

Triangolazione CercaTriangoliDaLinee(std::span<const InfoEntita> linee)
{
    std::vector<const InfoEntita*> lati;
    QHash<InPianta, std::vector<Punto3D>> vicini;
    QSet<std::pair<InPianta, InPianta>> uniti;
    for (const InfoEntita& linea : linee) {
        // A line that is a single place in plan would join that place to itself, and any edge
        // ending there would close into a triangle with two corners in one place.
        if (linea.TipoEntita != Genere::Linea || Pianta(linea.P1) == Pianta(linea.P2))
            continue;
        lati.push_back(&linea);
        for (const auto& [da, a] : {std::pair(linea.P1, linea.P2), std::pair(linea.P2, linea.P1)}) {
            vicini[Pianta(da)].push_back(a);
            uniti.insert({Pianta(da), Pianta(a)});
        }
    }

    Raccolta raccolta;
    // Heights play no part in the match: the third corner bears the height that its line from P1
    // gives it. A triangle is met again from its other edges, which is why Raccolta must drop
    // repeats.
    for (const InfoEntita* lato : lati)
        for (const Punto3D& terzo : vicini[Pianta(lato->P1)])
            if (uniti.contains({Pianta(lato->P2), Pianta(terzo)}))
                raccolta.AggiungiTriangolo(lato->P1, lato->P2, terzo);
    return std::move(raccolta.Trovati);
}

void SalvaTriangolazione(Importazione& importazione, const Triangolazione& triangolazione)
{
    // With EliminaDoppi, corners equal in plan would go to one record even where their heights
    // differ.
    importazione.Inizia(int(triangolazione.Vertici.size()), {.CancellaDati = true, .EliminaDoppi = false});
    importazione.Progresso().ImpostaTesto(TraduciStringa("Salvataggio punti"));
    for (int numero = 0; const Punto3D& vertice : triangolazione.Vertici) {
        importazione.Salva({.Nome = QString::number(++numero), .Posizione = vertice.XY(), .Quota = vertice.Z});
        importazione.Progresso().Avanza();
    }

    importazione.Progresso().ImpostaTesto(TraduciStringa("Salvataggio triangoli"));
    std::vector<TriangoloLavoro> triangoli;
    // The corners are places in Vertici counted from 0, while the names of the points begin at 1.
    for (const auto& [a, b, c] : triangolazione.Triangoli)
        triangoli.push_back({{importazione.Vertice(a), importazione.Vertice(b), importazione.Vertice(c)}});
    Esigi(TriangoliDelLavoro().Riscrivi(triangoli));
    importazione.Resoconto = TraduciFormato("%d TRIANGOLI TROVATI", triangoli.size());
}

} // namespace korvine
