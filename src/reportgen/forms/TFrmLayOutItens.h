#pragma once

#include "reportgen/LayoutDeArquivo.h"

#include <QDialog>

#include <optional>

class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace kv::reportgen {

// The items of a text-file layout: one row per field of a record type, with
// its positions, type, fill, origin and mask; it opens the layout's joins
// and filters.
class TFrmLayOutItens : public QDialog {
    Q_OBJECT
public:
    TFrmLayOutItens(int layout, QWidget* parent = nullptr);

    void Incluir();
    void Editar();
    bool Gravar();
    void Cancelar();
    void Excluir();
    // Choosing the record type of an item being inserted.
    void tipoEscolhido();
    // Leaving "Quantidade": the last position follows.
    void quantidadeDigitada();
    void origemEscolhida();

    const QList<ItemDoLayout>& itens() const { return itens_; }

    QTableWidget* grdItens = nullptr;
    QComboBox* cbTipo = nullptr;
    QSpinBox* seOrdem = nullptr;
    QSpinBox* seInicio = nullptr;
    QSpinBox* seFinal = nullptr;
    QSpinBox* seQuantidade = nullptr;
    QComboBox* cbTipoCampo = nullptr;
    QSpinBox* seMultiplicar = nullptr;
    QComboBox* cbCompletar = nullptr;
    QComboBox* cbOrigem = nullptr;
    QComboBox* cbMascara = nullptr;
    QComboBox* cbTabela = nullptr;
    QComboBox* cbCampo = nullptr;
    QComboBox* cbObrigatorio = nullptr;
    QLineEdit* edFixo = nullptr;
    QPushButton* btnIncluir = nullptr;
    QPushButton* btnEditar = nullptr;
    QPushButton* btnExcluir = nullptr;
    QPushButton* btnGravar = nullptr;
    QPushButton* btnCancelar = nullptr;
    QPushButton* btnLigacoes = nullptr;
    QPushButton* btnFiltros = nullptr;
    QPushButton* btnSair = nullptr;

private:
    enum class Estado { Navegando, Incluindo, Editando };
    void carregar();
    void mostrar(const ItemDoLayout& i);
    ItemDoLayout doFormulario() const;
    void ajustar();
    void carregarCampos();

    int layout_;
    QList<ItemDoLayout> itens_;
    std::optional<ItemDoLayout> antigo_;
    Estado estado_ = Estado::Navegando;
    QList<std::pair<int, QString>> tabelas_;
};

// The joins between the data tables of a layout's items.
class TFrmLayOut_Ligacoes : public QDialog {
    Q_OBJECT
public:
    TFrmLayOut_Ligacoes(int layout, QWidget* parent = nullptr);
    void Incluir();
    void Editar();
    bool Gravar();
    void Cancelar();
    void Excluir();

    QTableWidget* grdLigacoes = nullptr;
    QComboBox* cbTabela1 = nullptr;
    QComboBox* cbCampo1 = nullptr;
    QComboBox* cbTabela2 = nullptr;
    QComboBox* cbCampo2 = nullptr;
    QPushButton* btnIncluir = nullptr;
    QPushButton* btnEditar = nullptr;
    QPushButton* btnExcluir = nullptr;
    QPushButton* btnGravar = nullptr;
    QPushButton* btnCancelar = nullptr;
    QPushButton* btnSair = nullptr;

private:
    void carregar();
    void ajustar();
    int layout_;
    QList<LigacaoDoLayout> ligacoes_;
    std::optional<int> editando_;  // the row being written: 0 a new one
};

// "Filtros": the filters asked when a file is made from a layout.
class TFRMLayOut_Filtros : public QDialog {
    Q_OBJECT
public:
    TFRMLayOut_Filtros(int layout, QWidget* parent = nullptr);
    void Incluir();
    void Editar();
    bool Gravar();
    void Cancelar();
    void Excluir();

    QTableWidget* grdFiltros = nullptr;
    QComboBox* cbTabela = nullptr;
    QComboBox* cbCampo = nullptr;
    QComboBox* cbCondicao = nullptr;
    QLineEdit* edLabel = nullptr;
    QPushButton* btnIncluir = nullptr;
    QPushButton* btnEditar = nullptr;
    QPushButton* btnExcluir = nullptr;
    QPushButton* btnGravar = nullptr;
    QPushButton* btnCancelar = nullptr;
    QPushButton* btnSair = nullptr;

private:
    void carregar();
    void ajustar();
    int layout_;
    QList<FiltroDoLayout> filtros_;
    std::optional<int> editando_;  // the row being written: 0 a new one
};

}  // namespace kv::reportgen
