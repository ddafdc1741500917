// The fixture of the commands that pick one entity: a drawing at UTM coordinates, told and read in local ones.
#pragma once

#include "cad/core/Annulla.h"
#include "cad/core/Comandi.h"
#include "cad/core/Database.h"
#include "cad/core/Impostazioni.h"
#include "cad/core/OperazioniEntita.h"
#include "cad/core/Passi.h"
#include "cad/core/Vista.h"
#include "cad/editing/ComandiEditing.h"
#include "cad/entities/Curve.h"
#include "cad/entities/Linee.h"
#include "cad/entities/Polilinee.h"
#include "support/ProvaDisegno.h"

#include <map>

namespace korvine {

// Drives an editing command with typed lines and clicks and turns the resulting drawing into short
// strings that a test can compare. The helpers that create entities and the clicks add Origine to
// local coordinates, and the descriptions subtract it again. Dopo ties these together: it takes a
// snapshot, runs the command, reads the drawing, then undoes the command and checks the snapshot
// against the records. The entities live in the global Database, so whatever a test created before
// one call is still there for the next.
class ProvaTaglio : public ProvaDisegno {
protected:
    using Testi = std::vector<std::string>;
    static constexpr Punto3D Origine{671850, 5040850, 0};
    static constexpr double Grado = PiGreco / 180;
    // Entities created with these attributes count as selected, so Disegno leaves them out of its
    // list.
    static constexpr Attributi Riferimento{.Selezione = Selezionato};

    ProvaTaglio()
    {
        RegistraComandiEditing();
        Vista.ScalaVista = 0.05;
        Impostazioni.MascheraOsnap = 0;
    }

    static int Linea(Punto3D da, Punto3D a, const Attributi& attributi = {})
    {
        return CreaEntitaLinea(attributi, Origine + da, Origine + a);
    }
    static void Verticale(double x) { Linea({x, -50}, {x, 50}, Riferimento); }
    static int Polilinea(std::vector<Vertice> vertici, const Attributi& attributi = {})
    {
        // The list was passed by value, so the caller's vertices stay local; only the point is
        // shifted, and a bulge is kept as given.
        for (Vertice& vertice : vertici)
            vertice.Punto = Origine + vertice.Punto;
        return CreaPolilinea(attributi, vertici);
    }
    // Around the origin: a radius of 10, and semi-axes of 10 and 5.
    static void ArcoTra(double da, double a, const Attributi& attributi = {})
    {
        CreaEntitaArcoAngoli(attributi, {Origine.XY(), 10, da * Grado, a * Grado});
    }
    static void EllisseTra(double da, double a, const Attributi& attributi = {})
    {
        CreaEntitaEllisse(attributi, {Origine.XY(), {10, 0}, 0.5, da * Grado, a * Grado});
    }
    // Lies on the circle of ArcoTra at any angle, but on the ellipse of EllisseTra only at its
    // long ends: 90 degrees gives 0,10, where the ellipse reaches 0,5.
    static Punto2D AGradi(double gradi) { return Versore(gradi * Grado) * 10; }

    static void Avvia(Comando comando)
    {
        AggiornaStatoOggetti();
        EseguiComando(comando);
    }
    static void Clic(Punto2D punto) { InoltraClic(Origine.XY() + punto); }

    /// The entities that are not selected, to a micrometre: a letter and the points, or the size and the degrees.
    static Testi Disegno()
    {
        Testi testi;
        for (const Entita entita : EntitaDi(Database.ListaEntita))
            if (entita->StatoSelezione != Selezionato)
                testi.push_back(Descrivi(entita).toStdString());
        return testi;
    }

    /// The drawing after those clicks, which are then undone: one undo must give back every record.
    static Testi Dopo(Comando comando, std::initializer_list<Punto2D> clic, const QString& riga = {})
    {
        const auto prima = Istantanea();
        Avvia(comando);
        // The typed line goes in ahead of the clicks, as a distance must; an empty one is not sent
        // at all.
        if (!riga.isEmpty())
            InoltraRiga(riga);
        std::ranges::for_each(clic, Clic);
        const Testi dopo = Disegno();

        const int contate = Database.ContatoreEntita;
        AggiornaStatoOggetti();
        // The command must leave the entity count right by itself, so the update just made may not
        // change it.
        EXPECT_EQ(contate, Database.ContatoreEntita);
        // An operation to undo must exist exactly when the records changed: a refused command may
        // not leave one behind.
        EXPECT_EQ(NomeUltimaOperazione().has_value(), Istantanea() != prima);
        for (const InfoEntita& record : Database.ListaEntita)
            EXPECT_LE(record.StatoSelezione, Selezionato);
        AnnullaUltimaOperazione();
        EXPECT_TRUE(Istantanea() == prima);
        return dopo;
    }

private:
    // Adding 0.0 turns a negative zero into a plain one: -1e-9 rounds to -0 and is written as 0.
    static QString Numero(double valore) { return QString::number(std::round(valore * 1e6) / 1e6 + 0.0, 'g', 12); }

    static QString Testo(const Punto3D& punto)
    {
        const Punto3D p = punto - Origine;
        return " " + Numero(p.X) + "," + Numero(p.Y) + (p.Z != 0 ? "," + Numero(p.Z) : "");
    }

    static QString Descrivi(const Entita& entita)
    {
        QString testo(QChar(static_cast<char>(entita->TipoEntita)));
        const QString angoli = " " + Numero(entita->Angolo1 / Grado) + ".." + Numero(entita->Angolo2 / Grado);
        switch (entita->TipoEntita) {
        case Genere::Linea: return testo + Testo(entita->P1) + Testo(entita->P2);
        case Genere::Cerchio: return testo + " " + Numero(entita->RaggioAltezza);
        case Genere::Arco: return testo + " " + Numero(entita->RaggioAltezza) + angoli;
        case Genere::Ellisse: return testo + " " + Numero(Lunghezza(entita->P2.XY())) + angoli;
        case Genere::Polilinea:
            // The vertices are the records that follow the polyline's own; a straight side gets no
            // mark, while a bulge of 1 adds ^1.
            for (const InfoEntita& vertice : entita.Seguito())
                testo += Testo(vertice.P1) + (vertice.Bulge() != 0 ? "^" + Numero(vertice.Bulge()) : "");
            return testo + (entita->Chiusa() ? " closed" : "") + (entita->Curva() ? " smooth" : "");
        default: return testo + " " + QString::number(entita->Figli.size());
        }
    }

    using Campi = std::tuple<std::int64_t, Genere, int, Punto3D, Punto3D, double, double, double, double, std::size_t>;

    /// The records of each entity, by its handle.
    static std::map<std::int64_t, std::vector<Campi>> Istantanea()
    {
        // Keyed by handle, so an entity may come back at another place in the list, but its
        // records must keep their order. Selection is not among the fields and does not count as a
        // change.
        std::map<std::int64_t, std::vector<Campi>> campi;
        for (const Entita entita : EntitaDi(Database.ListaEntita))
            for (const InfoEntita& r : entita.Record())
                campi[entita->Identificativo].emplace_back(r.Identificativo, r.TipoEntita, r.Operazione, r.P1, r.P2,
                                                           r.Angolo1, r.Angolo2, r.RaggioAltezza, r.FattoreLarghezza,
                                                           r.Figli.size());
        return campi;
    }
};

} // namespace korvine
