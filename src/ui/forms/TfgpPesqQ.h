#pragma once

#include "ui/SearchState.h"
#include "ui/SearchStatementBuilder.h"

#include <QDialog>
#include <QPointer>
#include <QStringList>

#include <memory>

class QButtonGroup;
class QMenu;
class QRadioButton;

namespace kv::db {
class DataSet;
}

namespace Ui {
class TfgpPesqQ;
}

namespace kv::ui {

class TSearchQuery;
class TKvDBGrid;

// The generic search form: lists the rows of one table (or of a caller's
// statement) in a per-user grid, narrows them by a typed text, the fixed
// filters and the optional panels, sorts by a click on a title, and lets the
// user choose a row (Enter or a double click).
//
// The show logic (first list, saved state) runs when the form is first
// shown, so a test driver of ModalRunner calls show() first.
//
// Debugging: with the environment variable KORVANE_DEBUG_SQL_CLIPBOARD=1
// every table-mode statement is also put on the system clipboard. Without it
// nothing is copied (statements may carry company lists and typed texts).
class TfgpPesqQ : public QDialog {
    Q_OBJECT
public:
    explicit TfgpPesqQ(QWidget* parent = nullptr);
    ~TfgpPesqQ() override;

    // Copies of the descriptor's inputs.
    QString Tabela, Empresa, CampoFiltro, ValorFiltro, CampoFiltro2, ValorFiltro2;
    QString CampoChave, CampoRegistro, FormCadastro, NomeMenu;
    QString ItensStatus, CampoStatus, CampoSituacao, SQL;
    QVariantMap ParametrosSQL;
    QString CampoEmpresa = QStringLiteral("CECODEMP");
    bool MostrarTodos = false;
    bool PesquisarAoAbrir = false;
    bool FiltroEmpresa = false;
    bool TabelaLocal = false;
    int Modo = 0;

    // Form state.
    QString CampoPesquisa;
    QStringList ListaCampos;
    QString ChaveAtual;
    QString EmpresaEscolhida;
    bool EnterPesquisa = true;
    bool Escolheu = false;

    void setQuery(db::DataSet* query);
    db::DataSet* query() const { return query_; }
    TKvDBGrid* grid() const;

    // Executar's part: copies the descriptor and sets the panels and combos.
    void applyDescriptor(const TSearchQuery& descriptor);

    // Class methods. FormCadastro is a registered form name.
    static QString Pesquisar(db::DataSet* query, const QString& empresa, const QString& tabela,
                             const QString& campoChave, const QString& titulo, const QString& campoFiltro,
                             const QString& valorFiltro, const QString& formCadastro, int codGrid);
    static void PesquisarSQL(db::DataSet* query, const QString& empresa, const QString& tabela,
                             const QString& campoChave, const QString& titulo, const QString& sql,
                             const QString& formCadastro, QString& chave, QString& empresaLinha, int codGrid,
                             const QString& campoEmpresa = QString(), const QVariantMap& parametrosSql = {});
    // The client-data-set search works on the provider's data set itself;
    // its sort is done by the server (the statement is reopened with the
    // ORDER BY of the clicked column).
    static void PesquisarClientDataSet(db::DataSet* provider, const QString& empresa, const QString& tabela,
                                       const QString& campoChave, const QString& titulo,
                                       const QString& formCadastro, QString& chave, QString& empresaLinha,
                                       int codGrid, const QString& sql = QString());

    // Whether the table has the column (TabelaTemCampo); false on any error.
    static bool TabelaTemCampo(const QString& tabela, const QString& campo);

    // The statement built for a search on `column` with the form's state.
    SearchInput searchInput(const QString& column) const;
    void MontarPesquisa(const QString& column);
    void FormShow();
    void FormActivate();

public slots:
    void SpBtPesquisaClick();
    void SpBtSairClick();
    void btnSalvaGridClick();
    void btnCadastroClick();
    void DBGrid1DblClick();
    void DBGrid1TitleClick(int index);
    void cbLisPesChange(int index);
    void Edit1Change();
    void SpBtnPrimeiroClick();
    void SpBtnAnteriorClick();
    void SpBtnProximoClick();
    void SpBtnUltimoClick();
    void ExportarExcelClick();

protected:
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void done(int result) override;

private:
    void setSituacaoItems(const QStringList& items, int columns);
    int situacaoIndex() const;
    void setSituacaoIndex(int index);
    void PreencherStatus();
    void fillProductCombo(SearchInput::Product kind);
    void fillCompanies();
    QString companyConnection() const;
    void run(const SearchStatement& statement);
    void openFirstList();
    void fillColumnList();
    void makeSearchColumn(int index);
    ColumnKind kindOf(const QString& field) const;
    bool isCalculated(const QString& field) const;
    int columnListItem(const QString& saved) const;
    void applyColumnTitles();
    void chooseRow();
    void restoreState();
    SearchStateValues stateVisibility() const;
    void saveState();

    std::unique_ptr<Ui::TfgpPesqQ> ui_;
    QPointer<db::DataSet> query_;
    QMenu* popup_ = nullptr;
    QButtonGroup* situacao_ = nullptr;
    SearchInput::Product product_ = SearchInput::Product::None;
    bool situacaoVisible_ = false;
    bool statusVisible_ = false;
    bool suffixVisible_ = false;
    bool invoiceVisible_ = false;
    bool companyVisible_ = false;
    bool shown_ = false;
    bool firstListOpen_ = false;   // opened by the show, not yet by an activation
    int callerFetchOnDemand_ = 0;  // the caller's data set's own setting
    static constexpr int kFirstRows = 100;
    bool deactivated_ = false;
    bool saved_ = false;
    bool searchedAtOpen_ = false;
    QString sortColumn_;
    bool descending_ = false;
    // The last text the typing searched for, in which column, and the row it
    // found (-1: none); forgotten when the rows change.
    struct Typed {
        QString column;
        QString text;
        int row = -1;
    } typed_;
};

}  // namespace kv::ui
