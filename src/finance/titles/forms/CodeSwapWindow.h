#pragma once

#include <QDialog>
#include <QStringList>

class QComboBox;
class QLabel;
class QPushButton;
class QTableView;
class QVariant;

namespace kv::db {
class DataSet;
}

namespace kv::finance::titles {

// The lines of every title booked on one code of the twin's plan (expenses
// or revenues), listed, and moved together to another code the clerk picks.
// One window for payables and receivables: a twin builds its widgets, hands
// them with its queries and texts to montar(), opens the lists with
// abrirTitulos() and abrirCandidatas(), and does the move in trocar().
class CodeSwapWindow : public QDialog {
    Q_OBJECT
public:
    QString titulo() const;
    void setTitulo(const QString& titulo);

    db::DataSet* QryTitulos = nullptr;

public slots:
    void BtnOkClick();

protected:
    struct Tela {
        QLabel* titulo;
        QTableView* grade;
        QComboBox* candidatas;
        QPushButton* ok;
        QPushButton* cancelar;
    };
    struct Formato {
        QString parte;  // the party's column of the titles list
        // The list's value as shown, from the column as the driver reads it.
        QString (*valor)(const QVariant& valor) = nullptr;
        // The candidates' code, description and key columns.
        QString codigo;
        QString descricao;
        QString registro;
        QString semEscolha;               // no candidate chosen
        bool concluidoComoAviso = false;  // the success is a warning box, not information
    };

    explicit CodeSwapWindow(QWidget* parent);
    // Sets the grid and buttons up; the twin calls it once, after its widgets exist.
    void montar(const Tela& tela, const Formato& formato, db::DataSet* titulos, db::DataSet* candidatas);
    // Reopens the titles list with `parametro` = `registro`; false when the
    // engine refused (the error is shown).
    bool abrirTitulos(const QString& parametro, int registro);
    // Reopens the candidates with `parametro` = `registro` and fills the choice.
    void abrirCandidatas(const QString& parametro, int registro);
    // Fills the choice from the candidates, blank first.
    void preencherCandidatas();
    // The candidate chosen (its key), 0 for none.
    int escolhida() const;
    // Chooses the candidate with that code ("ggg.iii"); false when none has it.
    bool escolher(const QString& codigo);

    // Moves the lines to the chosen code's key; the number of lines moved. May throw.
    virtual int trocar(int nova) = 0;
    // After a move, before the success is said.
    virtual void trocado(int /*nova*/, int /*linhas*/) {}

private:
    Tela tela_{};
    Formato formato_;
    db::DataSet* candidatas_ = nullptr;
};

}  // namespace kv::finance::titles
