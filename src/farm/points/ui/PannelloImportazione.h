// The controls of an import: the file, where its points go, and the options of its format.
#pragma once

#include "cad/widgets/Modulo.h"
#include "farm/points/import/OpzioniImportazione.h"

namespace korvine {

class Tabella;

class PannelloImportazione : public Pannello {
public:
    /// `importa` runs when the button is pressed, and tells whether the table changed.
    PannelloImportazione(int modo, const Tabella& punti, std::function<bool(const OpzioniImportazione&)> importa);

private:
    /// The name of a control, which begins with that of the format: "TXTNomeLavoro".
    QString Nome(const char* resto) const;
    Elemento GruppoFile();
    Elemento GruppoDestinazione();
    Elemento GruppoControlloPunti();
    Elementi GruppiDelFormato();
    Elementi GruppiVexil();
    Elementi GruppiDxf();
    Elementi GruppiVxGps();

    void Sfoglia();
    void Importa();
    void ElencaStrati(bool primoEsistente);
    bool FileScelto() const { return !m_opzioni.NomeFile.isEmpty(); }

    const FormatoImportazione& m_formato;
    const Tabella& m_punti;
    std::function<bool(const OpzioniImportazione&)> m_importa;
    OpzioniImportazione m_opzioni;
    QStringList m_strati; ///< "< Nuovo >", then the label of each height field.
    int m_strato = 0;
};

} // namespace korvine
