/*
 * Lays out the buttons from the section's state and turns a press into a change of that state.
 * Nothing is kept between calls: a press is tested against a list built afresh by the functions
 * that give the buttons. Most presses only queue their code in Premuti; the area unit and the
 * opening and closing of the exit question change at once.
 */
#include "farm/gps/Pulsanti.h"

#include "platform/Numeri.h"

namespace korvine {
namespace {

/// Columns count from 1.
QRect AreaPulsante(const TViewPort& vista, int colonna)
{
    constexpr int spazio = TViewPort::SpazioPulsanti;
    const QRect barra = vista.AreaBarra();
    const int passo = barra.width() / TViewPort::ColonnePulsanti;
    // With a step of 100 and a gap of 4, column 2 starts at 104 and is 96 wide, so column 3
    // follows at 204.
    return {spazio + passo * (colonna - 1), barra.top() + spazio, passo - spazio, TViewPort::AltezzaPulsante};
}

} // namespace

std::vector<TPTBtn> PulsantiBarra(const StatoSezione& stato)
{
    using enum CodicePulsante;
    using enum AspettoPulsante;
    const TViewPort& vista = stato.VistaGPS;
    if (vista.Modo == PaginaGPS::Satelliti)
        return {{ChiudiSatelliti, AreaPulsante(vista, TViewPort::ColonnePulsanti), {}, "Indietro"}};

    std::vector<TPTBtn> pulsanti;
    const auto aggiungi = [&](CodicePulsante codice, const QString& icona, AspettoPulsante aspetto) {
        // The order of the calls sets both the place and the number shown: a button put in between
        // shifts those after it.
        const int colonna = int(pulsanti.size()) + 1;
        pulsanti.push_back({codice, AreaPulsante(vista, colonna), QString::number(colonna), icona, aspetto});
    };
    const auto registra = [&](CodicePulsante codice, ModoRegistrazione modo, const QString& icona) {
        // The button of the running mode becomes its stop: during Ogni5Secondi the third one
        // carries FermaRegistrazione and the icon "Ferma5".
        const bool inCorso = stato.Modalita == modo;
        aggiungi(inCorso ? FermaRegistrazione : codice, (inCorso ? "Ferma" : "Registra") + icona, Normale);
    };
    const bool segue = vista.ModoInquadratura == InquadraturaGPS::Segui;
    registra(RegistraPunto, ModoRegistrazione::UnPunto, "Punto");
    registra(RegistraOgni2, ModoRegistrazione::Ogni2Secondi, "2");
    registra(RegistraOgni5, ModoRegistrazione::Ogni5Secondi, "5");
    registra(RegistraOgni10, ModoRegistrazione::Ogni10Secondi, "10");
    aggiungi(ApriSatelliti, "Cielo", Normale);
    aggiungi(CambiaInquadratura, "Segui", segue ? Attivo : Normale);
    aggiungi(ZoomIndietro, "Allontana", segue ? Normale : Disabilitato);
    aggiungi(ZoomAvanti, "Avvicina", segue ? Normale : Disabilitato);
    aggiungi(ChiediUscita, "Uscita", Normale);
    return pulsanti;
}

std::vector<TPTBtn> PulsantiUscita(const TViewPort& vista)
{
    const QRect mappa = vista.AreaMappa();
    // On a map of 800 by 600, yes covers 400 by 180 from (0,300), and no the same from (400,300).
    const QRect sinistra(0, mappa.height() / 2, mappa.width() / 2, Arrotonda(mappa.height() * 0.3));
    return {{CodicePulsante::Esci, sinistra, TraduciPerModulo("Si")},
            {CodicePulsante::Resta, sinistra.translated(sinistra.width(), 0), TraduciPerModulo("No")}};
}

bool PremiPulsante(StatoSezione& stato, QPoint punto)
{
    const TViewPort& vista = stato.VistaGPS;
    if (!vista.ChiedeUscita && vista.RigaInfo(TViewPort::RigheInfo - 1).contains(punto)) {
        UnitaArea& unita = stato.StrumentoGPS.Impostazioni.Unita;
        unita = unita == UnitaArea::Ettari ? UnitaArea::MetriQuadri : UnitaArea::Ettari;
        return false;
    }
    // While the question is open only its two buttons answer; the bar and the unit row are dead.
    for (const TPTBtn& pulsante : vista.ChiedeUscita ? PulsantiUscita(vista) : PulsantiBarra(stato)) {
        if (pulsante.Aspetto != AspettoPulsante::Disabilitato && pulsante.Area.contains(punto)) {
            stato.SuonaAvviso(Avviso::Clic);
            // The way out answers here, so that a calculation thread that hangs cannot keep the user in.
            if (pulsante.Codice == CodicePulsante::ChiediUscita || pulsante.Codice == CodicePulsante::Resta)
                stato.VistaGPS.ChiedeUscita = pulsante.Codice == CodicePulsante::ChiediUscita;
            else
                stato.Premuti.push_back(pulsante.Codice);
            // Esci has also been queued by now; the other buttons give false.
            return pulsante.Codice == CodicePulsante::Esci;
        }
    }
    return false;
}

} // namespace korvine
