#pragma once

#include <QWidget>

class QBoxLayout;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace kv::reportgen {

class TDaMoEtiqueta;

// "Fonte de Dados para geração de Relatório": a data source built from the
// catalogue's tables and fields, with its joins, filters and ordering, whose
// clauses are stored on saving. No SQL is typed.
class TFrm_TabelasRelEtiqueta : public QWidget {
    Q_OBJECT
public:
    explicit TFrm_TabelasRelEtiqueta(QWidget* parent = nullptr);

    enum class Estado { Navegando, Inserindo, Editando };
    Estado estado() const { return estado_; }
    int fonteId() const { return fonteId_; }

    void Incluir();
    void Alterar();
    void Cancelar();
    void Salvar();
    void Excluir();
    // Shows the source of this key (the search's answer).
    void mostrarFonte(int fonteId);
    void adicionarTabela();
    void removerTabela();
    void adicionarCampo();
    void removerCampo();

    QLineEdit* DBEdCodigo = nullptr;
    QLineEdit* DBEdNome = nullptr;
    QTableWidget* grdTabelasCatalogo = nullptr;
    QTableWidget* grdCamposCatalogo = nullptr;
    QTableWidget* grdTabelasEscolhidas = nullptr;
    QTableWidget* grdCamposEscolhidos = nullptr;
    QPushButton* btnIncluir = nullptr;
    QPushButton* btnAlterar = nullptr;
    QPushButton* btnCancelar = nullptr;
    QPushButton* btnSalvar = nullptr;
    QPushButton* btnExcluir = nullptr;
    QPushButton* btnPesquisar = nullptr;
    QPushButton* btnAddTabela = nullptr;
    QPushButton* btnDelTabela = nullptr;
    QPushButton* btnAddCampo = nullptr;
    QPushButton* btnDelCampo = nullptr;
    QPushButton* btnRelacionamentos = nullptr;
    QPushButton* btnFiltros = nullptr;
    QPushButton* btnOrdenacao = nullptr;
    QPushButton* btnSair = nullptr;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    // The two groups side by side where the window is wide enough, one
    // under the other where it is not.
    void arrumarGrupos();
    void recarregarListas();
    void recarregarCamposCatalogo();
    void recarregarCamposEscolhidos();
    void atualizarBotoes();
    void pesquisar();
    void posicionarNoCatalogo();
    QString tabelaCorrente(QTableWidget* grade) const;
    TDaMoEtiqueta& modulo();

    Estado estado_ = Estado::Navegando;
    int fonteId_ = 0;
    QBoxLayout* grupos_ = nullptr;
};

}  // namespace kv::reportgen
