// A grid of texts held in memory, with typed columns and commands on its rows.
#pragma once

#include <QTableWidget>

namespace korvine {

/// Ins inserts a row, Ctrl+Del deletes one, Shift+Down on the last appends one. F3, or a drag with the right button
/// over several rows, opens the menu that moves rows through the clipboard. The title of its window follows the
/// current row.
class TVXGrid : public QTableWidget {
public:
    /// `colonne` describes the columns, with "§" between them: "number,title,width,type". A ";" breaks the title. The
    /// width is a percentage or, when negative, pixels. The type is "R" or "R;decimals" for reals, "I" for integers,
    /// "D" for other right-aligned values, and any other letter for text.
    explicit TVXGrid(const QString& colonne);

    QString Cella(int riga, int colonna) const;
    void ImpostaCella(int riga, int colonna, const QString& testo);

    bool ConfCanc = false; ///< Asks before rows are deleted.
    bool MulSel = true;    ///< The right button selects rows.
    QString Titolo;        ///< The window's own when left empty.

protected:
    void showEvent(QShowEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;
    void currentChanged(const QModelIndex& corrente, const QModelIndex& precedente) override;

private:
    struct Colonna {
        int Larghezza = 0;
        QChar Tipo;
        int Decimali = 1;
    };

    void DisponiColonne();
    void AggiornaTitolo();
    void ControllaCella(int riga, int colonna);
    void MostraMenuRighe(int prima, int ultima, QPoint dove);
    void CancellaRighe(int prima, int ultima, const QString& domanda);
    void CopiaRighe(int prima, int ultima) const;
    void IncollaRighe(int riga);

    std::vector<Colonna> m_colonne;
    bool m_disposta = false;
    bool m_vuota = false; ///< A single row keeps the title "Vuoto" while it is being filled.
    bool m_cambiaRighe = false;
    QModelIndex m_ancora; ///< Where the right button went down.
};

} // namespace korvine
