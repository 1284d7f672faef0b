#pragma once

#include <QDialog>
#include <QStringList>

#include <memory>

namespace Ui {
class TFGPpesq1;
}

namespace kv {
class IniFile;
}
namespace kv::paradox {
class ParadoxTable;
}

namespace kv::ui {

class ParadoxTableModel;

// The local-table search: walks an index of an open Paradox table, jumping to
// the row whose key the user types, and returns a field of the row chosen
// with Enter or a double click. The index used is remembered per title in
// "pesq.ini" of the program folder.
class TFGPpesq1 : public QDialog {
    Q_OBJECT
public:
    // campoRetorno of the chosen row, or empty when nothing was chosen. With
    // usarIndice the table is searched on nomeIndice and kept to the rows whose
    // campoFaixa is valorFaixa. The table is left on its primary index, unranged.
    static QString Pesquisar(paradox::ParadoxTable& tabela, const QString& campoRetorno,
                             const QString& titulo, const QString& nomeIndice, bool usarIndice,
                             const QString& campoFaixa, const QString& valorFaixa);

    TFGPpesq1(paradox::ParadoxTable& tabela, const QString& titulo, QWidget* parent = nullptr);
    ~TFGPpesq1() override;

    bool Escolheu = false;
    QString CampoLocalizar;

public slots:
    void FormActivate();
    void Edit1Change(const QString& text);
    void DBGrid1TitleClick(int column);
    void Escolher();

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void useSearchColumn(int column);
    void syncGrid();
    void move(int rows);
    void updateButtons();

    std::unique_ptr<Ui::TFGPpesq1> ui_;
    paradox::ParadoxTable& tabela_;
    QString titulo_;
    ParadoxTableModel* model_ = nullptr;
    QStringList ListaCampos;
    QStringList nomesIndices_;
    std::unique_ptr<IniFile> ini_;
    int listener_ = 0;
};

}  // namespace kv::ui
