#pragma once

#include "ui/SearchDescriptor.h"

#include <QDialog>

#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace kv::db {
class DataSet;
class DataSetModel;
}  // namespace kv::db

namespace kv::ui {

// The grouped search: it opens on the groups (product groups, or bank
// accounts for TipoGrupo 2); a double click, Enter or "&Desagrupar" lists the
// chosen group's items, "A&grupar" goes back to the groups, "Todos" lists
// every item, and a double click on an item chooses it.
class TFPesqGruProd : public QDialog {
    Q_OBJECT
public:
    explicit TFPesqGruProd(QWidget* parent = nullptr);
    ~TFPesqGruProd() override;

    QString Tabela, Empresa, CampoFiltro, ValorFiltro, CampoFiltro2, ValorFiltro2;
    QString CampoChave, CampoRegistro, FormCadastro, NomeMenu;
    bool Agrupado = true;
    bool MostrarTodos = false;
    bool Escolheu = false;
    bool EnterPesquisa = true;
    int GrupoEscolhido = -1;
    int TipoGrupo = 0;
    int CodGrid = 0;

    // The group level's data set (owned by the caller); the items have their own.
    void setQuery(db::DataSet* query);
    // The data set the grid shows now.
    db::DataSet* shown() const { return shown_; }

    QLineEdit* Edit1 = nullptr;
    QPushButton *SpBtPesquisa = nullptr, *btnDesagrupar = nullptr, *btnAgrupar = nullptr, *btnTodos = nullptr;
    QPushButton *btnCadastro = nullptr, *SpBtSair = nullptr;
    QLabel *lblGrupo = nullptr, *stGrupo = nullptr;
    QTableView* DBGrid1 = nullptr;

    // Opens the first list (what showing the form does).
    void abrir();

public slots:
    void SpBtPesquisaClick();
    void EnterClick();
    void DBGrid1DblClick();
    void btnAgruparClick();
    void btnTodosClick();

private:
    void pesquisar(bool byEnter);
    void showDataSet(db::DataSet* ds);
    void setLevelCaption(const QString& titulo);

    db::DataSet* query_ = nullptr;
    db::DataSet* shown_ = nullptr;
    std::unique_ptr<db::DataSet> itens_;
    db::DataSetModel* model_ = nullptr;
    bool opened_ = false;
};

// The descriptor of the grouped search (the product preset by group).
class TSearchQueryProd : public SearchDescriptor {
public:
    bool Agrupar = true;
    int TipoGrupo = 0;
    // Shows the search; Chave of the chosen item (empty when nothing was chosen).
    QString Executar();
};

}  // namespace kv::ui
