// The columns of a table report, ticked to be printed and dragged into another order.
#pragma once

#include <QListWidget>

namespace korvine {

class ListaColonne : public QListWidget {
public:
    /// Edits the definitions among these lines, which must outlive the list.
    explicit ListaColonne(QStringList& linee);

    /// Lists the columns afresh. Throws `Errore` when definitions are missing.
    void Ricarica();

protected:
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;

private:
    QStringList& m_linee;
    int m_trascinata = -1;
};

} // namespace korvine
