// The DXF entities that make a head and further records: polylines, hatches, areas and 3D faces. Their parts end with
// the first entity of another name, so a missing SEQEND swallows nothing.
#include "cad/drawingfiles/AnalisiEntitaDXF.h"
#include "cad/drawingfiles/BitPolilineaDXF.h"
#include "cad/drawingfiles/EstrusioneDXF.h"
#include "platform/Numeri.h"

namespace korvine {
namespace {

InfoEntita SeguitoDi(const InfoEntita& testa)
{
    return {.TipoRecord = Ruolo::Continuazione, .TipoEntita = testa.TipoEntita, .IndiceLayer = testa.IndiceLayer};
}

InfoEntita VerticeDi(const InfoEntita& testa, double quota)
{
    InfoEntita vertice = SeguitoDi(testa);
    vertice.ValoreTipoLinea = testa.ValoreTipoLinea;
    vertice.P1.Z = quota;
    return vertice;
}

/// A vertex drawn in the colour of its head, as the file named it.
void ColoreDellaTesta(InfoEntita& vertice, const InfoEntita& testa)
{
    vertice.ValoreColore = testa.ValoreColore;
    vertice.IndiceColore = testa.IndiceColore;
}

InfoEntita LatoDi(const InfoEntita& testa, double quota)
{
    InfoEntita lato = SeguitoDi(testa);
    lato.Angolo2 = testa.Angolo2;
    lato.P1.Z = lato.P2.Z = quota;
    return lato;
}

InfoEntita ConCampituraPredefinita(InfoEntita testa)
{
    testa.RaggioAltezza = 1;
    testa.Angolo2 = testa.FattoreLarghezza = DaLayer;
    return testa;
}

} // namespace

void LettoreEntita::LeggiPolilinea()
{
    const Segno prima = Segna();
    InfoEntita testa = Nuovo(Genere::Polilinea);
    Punto3D estrusione = EstrusionePredefinita;
    std::optional<double> quota;
    bool piana = true;  // The vertices of 3D polylines and meshes are the world's.
    bool larga = false; // Of the head's default widths, or a vertex's: the drawing holds none.
    int opzioni = 0;
    int curva = 0;
    std::array<int, 2> misure{}; // of a mesh: its vertices along M and N, or a polyface's vertices and faces
    while (m_gruppi.Campo()) {
        if (CampoLineare(testa) || LeggiPuntoDXF(m_gruppi, 210, estrusione))
            continue;
        switch (m_gruppi.Codice()) {
        case 30: quota = m_gruppi.Reale(); continue;
        case 40:
        case 41: larga |= m_gruppi.RealeOZero() != 0; continue;
        case 66: continue; // vertices follow
        case 70: break;
        case 71:
        case 72: misure[m_gruppi.Codice() - 71] = m_gruppi.Intero(); continue;
        case 75: curva = m_gruppi.Intero(); continue;
        default: NonLetto(); continue;
        }
        opzioni = m_gruppi.Intero();
        testa.RaggioAltezza = (opzioni & (PolilineaChiusa | PolilineaMaglia)) != 0;
        testa.FattoreLarghezza = (opzioni & PolilineaCurva) != 0;
        piana = (opzioni & (Polilinea3D | PolilineaRete | PolilineaMaglia)) == 0;
    }
    if (opzioni & (PolilineaRete | PolilineaMaglia)) {
        // A surface fitted through a mesh's frame is drawn as its frame.
        if (curva != 0 || (opzioni & PolilineaCurva))
            m_incompleti.Conta(ProprietaDXF::Altre);
        LeggiMaglia(testa, opzioni, misure[0], misure[1]);
        if (!Voluto(Genere::Faccia3D)) {
            TornaA(prima);
            m_tralasciato.clear();
        }
        return;
    }
    if (misure != std::array<int, 2>{})
        m_incompleti.Conta(ProprietaDXF::Altre);
    // The drawing holds no other bit, as a curve fitted through the vertices or a pattern run along the whole line,
    // and draws a spline-fit polyline as a quadratic one.
    constexpr int BitTenuti = PolilineaChiusa | PolilineaCurva | Polilinea3D;
    if ((opzioni & ~BitTenuti) != 0 || (curva != 0 && !((opzioni & PolilineaCurva) && curva == CurvaQuadratica)))
        m_incompleti.Conta(ProprietaDXF::Altre);
    const std::size_t indice = m_record.size();
    m_record.push_back(testa);
    bool verticiColorati = false;
    while (m_gruppi.Vale("VERTEX"))
        verticiColorati |= LeggiVertice(testa, larga);
    if (larga)
        m_incompleti.Conta(ProprietaDXF::Larghezza);
    if (const std::optional piano = piana ? std::optional(Piano(estrusione)) : std::nullopt; piano && !piano->Mondo()) {
        // In a plane of its own a flat polyline lies at the elevation of its head, whatever its vertices say.
        for (InfoEntita& vertice : std::span(m_record).subspan(indice + 1))
            vertice.P1.Z = quota.value_or(vertice.P1.Z);
        VerticiNelMondo(m_record, indice + 1, testa.Chiusa(), *piano);
    }

    // Segments are drawn in the colours of their vertices.
    if (!verticiColorati)
        for (InfoEntita& vertice : std::span(m_record).subspan(indice))
            ColoreDellaTesta(vertice, testa);
    ConcludiPolilinea(indice);
    if (!Voluto(Genere::Polilinea))
        TornaA(prima);
}

void LettoreEntita::LeggiMaglia(const InfoEntita& testa, int opzioni, int lungoM, int lungoN)
{
    const bool polifaccia = opzioni & PolilineaMaglia;
    std::vector<Punto3D> punti;
    std::vector<std::array<int, 4>> facce;
    bool nascosti = false; // edges that a polyface hides, which the drawing shows
    while (m_gruppi.Vale("VERTEX")) {
        Punto3D punto;
        int bit = 0;
        std::array<int, 4> angoli{};
        while (m_gruppi.Campo()) {
            const int codice = m_gruppi.Codice();
            if (codice == 70)
                bit = m_gruppi.Intero();
            else if (codice >= 71 && codice <= 74)
                angoli[codice - 71] = m_gruppi.Intero();
            // A vertex lies on its mesh's layer, in its colours.
            else if (codice != 8 && codice != 5 && !LeggiPuntoDXF(m_gruppi, 10, punto))
                NonLetto();
        }
        if (!polifaccia && !(bit & VerticeCalcolato))
            punti.push_back(punto);
        else if (polifaccia && (bit & VerticeConCoordinate))
            punti.push_back(punto);
        else if (polifaccia && (bit & VerticeDiMaglia)) {
            facce.push_back(angoli);
            nascosti |= std::ranges::any_of(angoli, [](int angolo) { return angolo < 0; });
        }
    }
    if (nascosti)
        m_incompleti.Conta(ProprietaDXF::Altre);

    if (!polifaccia) {
        // A closed direction joins its last row of vertices to its first.
        const bool chiusaM = opzioni & PolilineaChiusa;
        const bool chiusaN = opzioni & PolilineaChiusaN;
        if (lungoM < 2 || lungoN < 2 || std::ssize(punti) != qint64{lungoM} * lungoN) {
            Tralascia("POLYLINE");
            return;
        }
        for (int i = 0; i < lungoM - (chiusaM ? 0 : 1); ++i)
            for (int j = 0; j < lungoN - (chiusaN ? 0 : 1); ++j) {
                const auto indice = [&](int a, int b) { return 1 + (a % lungoM) * lungoN + (b % lungoN); };
                facce.push_back({indice(i, j), indice(i + 1, j), indice(i + 1, j + 1), indice(i, j + 1)});
            }
    }

    bool prima = true;
    for (const std::array<int, 4>& faccia : facce) {
        std::vector<Punto3D> angoli;
        for (const int angolo : faccia) {
            const int numero = std::abs(angolo);
            if (numero == 0)
                continue;
            if (numero > std::ssize(punti)) {
                angoli.clear();
                break;
            }
            const Punto3D& punto = punti[numero - 1];
            if (angoli.empty() || punto != angoli.back())
                angoli.push_back(punto);
        }
        if (angoli.size() > 2 && angoli.back() == angoli.front())
            angoli.pop_back();
        if (angoli.size() < 3) {
            m_incompleti.Conta(ProprietaDXF::Altre);
            continue;
        }
        InfoEntita capo = ConCampituraPredefinita(Nuovo(Genere::Faccia3D));
        capo.Identificativo = std::exchange(prima, false) ? testa.Identificativo : 0;
        capo.IndiceLayer = testa.IndiceLayer;
        capo.ValoreColore = capo.Angolo2 = testa.ValoreColore;
        capo.IndiceColore = testa.IndiceColore;
        capo.FattoreLarghezza = testa.ValoreTipoLinea;
        capo.ValoreTipoLinea = RiempimentoSolido;
        AggiungiFaccia(capo, angoli);
    }
    if (prima)
        Tralascia("POLYLINE");
}

/// Tells whether a vertex was kept that has a colour of its own; `larga` becomes true where it has a width.
bool LettoreEntita::LeggiVertice(const InfoEntita& testa, bool& larga)
{
    InfoEntita vertice = VerticeDi(testa, QuotaDaDefinire);
    bool colorato = false;
    int opzioni = 0;
    while (m_gruppi.Campo()) {
        colorato |= m_gruppi.Codice() == 62 || m_gruppi.Codice() == 420;
        if (m_gruppi.Codice() == 42)
            vertice.RaggioAltezza = m_gruppi.Reale();
        else if (m_gruppi.Codice() == 40 || m_gruppi.Codice() == 41)
            larga |= m_gruppi.RealeOZero() != 0;
        else if (m_gruppi.Codice() == 70)
            opzioni = Arrotonda(m_gruppi.RealeOZero());
        else if (m_gruppi.Codice() >= 71 && m_gruppi.Codice() <= 74)
            continue; // the corners of a mesh's face, whose mesh is counted by its head
        else if (!CampoLineare(vertice) && !LeggiPuntoDXF(m_gruppi, 10, vertice.P1))
            NonLetto();
    }
    const bool faccia = (opzioni & (VerticeDiMaglia | VerticeConCoordinate)) == VerticeDiMaglia;
    if (faccia || (opzioni & VerticeCalcolato))
        return false;
    m_record.push_back(std::move(vertice));
    return colorato;
}

void LettoreEntita::LeggiPolilineaLeggera()
{
    const std::size_t indice = m_record.size();
    m_record.emplace_back();
    InfoEntita testa = Nuovo(Genere::Polilinea);
    double quota = m_opzioni.QuotaLati;
    Punto3D estrusione = EstrusionePredefinita;
    bool larga = false; // The constant width, or a vertex's.
    while (m_gruppi.Campo()) {
        if (CampoLineare(testa) || LeggiPuntoDXF(m_gruppi, 210, estrusione))
            continue;
        // What comes before the first vertex falls on the head's place, and is overwritten.
        switch (m_gruppi.Codice()) {
        case 10: m_record.emplace_back().P1.X = m_gruppi.Reale(); break;
        case 20: m_record.back().P1.Y = m_gruppi.Reale(); break;
        case 42: m_record.back().RaggioAltezza = m_gruppi.Reale(); break;
        case 38: quota = m_gruppi.RealeOZero(); break;
        case 40:
        case 41:
        case 43: larga |= m_gruppi.RealeOZero() != 0; break;
        case 70:
            testa.RaggioAltezza = m_gruppi.Intero() & PolilineaChiusa;
            // A pattern run along the whole line, which the drawing does not hold.
            if (m_gruppi.Intero() & ~PolilineaChiusa)
                m_incompleti.Conta(ProprietaDXF::Altre);
            break;
        case 90: break; // how many vertices follow
        default: NonLetto(); break;
        }
    }
    if (larga)
        m_incompleti.Conta(ProprietaDXF::Larghezza);
    for (InfoEntita& vertice : std::span(m_record).subspan(indice + 1)) {
        vertice.TipoRecord = Ruolo::Continuazione;
        vertice.TipoEntita = Genere::Polilinea;
        vertice.IndiceLayer = testa.IndiceLayer;
        vertice.ValoreTipoLinea = testa.ValoreTipoLinea;
        ColoreDellaTesta(vertice, testa);
        vertice.P1.Z = quota;
    }
    VerticiNelMondo(m_record, indice + 1, testa.Chiusa(), Piano(estrusione));
    m_record[indice] = std::move(testa);
    ConcludiPolilinea(indice);
}

/// Drops a polyline without vertices, and repeats the first vertex of a closed one.
void LettoreEntita::ConcludiPolilinea(std::size_t testa)
{
    if (m_record.size() == testa + 1) {
        m_record.pop_back();
    } else if (m_record[testa].Chiusa()) {
        InfoEntita ultimo = VerticeDi(m_record[testa], 0);
        ultimo.P1 = m_record[testa + 1].P1;
        ColoreDellaTesta(ultimo, m_record[testa]);
        m_record.push_back(std::move(ultimo));
    }
}

/// Takes the group if it tells the pattern, whose name has the code `codiceNome`, or how the pattern is laid.
bool LettoreEntita::CampoTrama(InfoEntita& testa, int codiceNome)
{
    if (m_gruppi.Codice() == codiceNome) {
        testa.ValoreTipoLinea = m_gruppi.Vale("-2") ? RiempimentoSolido : m_nomi.Indice(m_gruppi);
        return true;
    }
    switch (m_gruppi.Codice()) {
    case 40: testa.RaggioAltezza = m_gruppi.Reale(); return true;
    case 41: testa.P1.X = m_gruppi.Reale(); return true;
    case 42: testa.P1.Y = m_gruppi.Reale(); return true;
    case 50: testa.Angolo1 = m_gruppi.Reale(); return true;
    default: return false;
    }
}

/// Takes the group if it belongs to the head of an area or a 3D face.
bool LettoreEntita::CampoCampitura(InfoEntita& testa)
{
    switch (m_gruppi.Codice()) {
    case 6: testa.FattoreLarghezza = m_nomi.Indice(m_gruppi); return true;
    case 62:
    case 420:
    case 63:
    case 421: CampoColore(testa); return true;
    default: return CampoComune(testa) || CampoTrama(testa, 7);
    }
}

void LettoreEntita::LeggiBordi(const InfoEntita& modello, std::vector<InfoEntita>& record)
{
    while (m_gruppi.Vale("BORDO")) {
        InfoEntita& lato = record.emplace_back(modello);
        while (m_gruppi.Campo())
            if (!CampoComune(lato) && !LeggiPuntoDXF(m_gruppi, 10, lato.P1) && !LeggiPuntoDXF(m_gruppi, 11, lato.P2))
                NonLetto();
        lato.IndiceLayer = modello.IndiceLayer;
    }
}

void LettoreEntita::LeggiTratteggio()
{
    InfoEntita& testa = m_record.emplace_back(Nuovo(Genere::Tratteggio));
    testa.RaggioAltezza = 1;
    while (m_gruppi.Campo())
        if (!CampoComune(testa) && !CampoTrama(testa, 6))
            NonLetto();
    InfoEntita lato = LatoDi(testa, m_opzioni.QuotaLati);
    ColoreDellaTesta(lato, testa);
    LeggiBordi(lato, m_record);
}

void LettoreEntita::LeggiArea(Genere genere)
{
    InfoEntita testa = ConCampituraPredefinita(Nuovo(genere));
    while (m_gruppi.Campo())
        if (!CampoCampitura(testa))
            NonLetto();

    if (genere == Genere::Area)
        m_ultimaArea = m_record.size();
    else if (!m_ultimaArea && m_seguito && m_opzioni.Isole)
        return void(m_rinuncia = true);
    else if (!m_ultimaArea || !m_opzioni.Isole)
        return;
    std::vector<InfoEntita>& record = genere == Genere::Area ? m_record : m_record[*m_ultimaArea].Figli.Vettore();
    record.push_back(testa);
    LeggiBordi(LatoDi(testa, m_opzioni.QuotaLati), record);
}

void LettoreEntita::LeggiFaccia3D()
{
    InfoEntita testa = ConCampituraPredefinita(Nuovo(Genere::Faccia3D));
    std::array<Punto3D, 4> angoli;
    angoli.fill({0, 0, QuotaDaDefinire});
    int letti = 0;
    bool estesa = false;
    while (m_gruppi.Campo()) {
        const int codice = m_gruppi.Codice();
        estesa |= codice == 40 || codice == 7;
        const int angolo = codice % 10;
        if (CampoCampitura(testa))
            continue;
        if (angolo >= 0 && angolo < 4 && LeggiPuntoDXF(m_gruppi, 10 + angolo, angoli[angolo]))
            letti += codice < 20;
        else
            NonLetto();
    }
    if (letti < 3)
        return;
    if (!estesa)
        testa.ValoreTipoLinea = RiempimentoSolido;

    const int lati = letti == 3 || angoli[3] == angoli[2] ? 3 : 4;
    AggiungiFaccia(testa, std::span(angoli).first(lati));
}

void LettoreEntita::AggiungiFaccia(const InfoEntita& testa, std::span<const Punto3D> angoli)
{
    m_record.push_back(testa);
    for (std::size_t i = 0; i < angoli.size(); ++i) {
        InfoEntita& lato = m_record.emplace_back(LatoDi(testa, 0));
        lato.ValoreTipoLinea = RiempimentoSolido;
        lato.P1 = angoli[i];
        lato.P2 = angoli[(i + 1) % angoli.size()];
    }
}

} // namespace korvine
