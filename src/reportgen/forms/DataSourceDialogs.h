/*
 * Declares three dialogs that each work on one data source, given by an integer id, through a
 * TDaMoEtiqueta module handed in by the caller. The caller also passes the list of table names. In
 * each class the public methods are the user's actions, and a private recarregar() sits beside
 * them. The widgets are public pointers that start as null, so code outside the class can reach
 * the controls directly.
 */
#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace kv::reportgen {

// Declared without its definition because the dialogs hold only a reference to it.
class TDaMoEtiqueta;

// "Relacionamento das tabelas": joins between two chosen tables of a source.
class TFrm_RelTabelasEtiquetas : public QDialog {
    Q_OBJECT
public:
    TFrm_RelTabelasEtiquetas(TDaMoEtiqueta& modulo, int fonteId, const QStringList& tabelas,
                             QWidget* parent = nullptr);
    void Relacionar();
    void Excluir();

    QComboBox* cbTabela1 = nullptr;
    QComboBox* cbTabela2 = nullptr;
    QTableWidget* grdCampos1 = nullptr;
    QTableWidget* grdCampos2 = nullptr;
    QTableWidget* grdJuncoes = nullptr;

private:
    void recarregar();
    // A reference, so the module must outlive the dialog, which does not own it.
    TDaMoEtiqueta& modulo_;
    int fonteId_;
};

// "Filtros para gerador de relatório": the fields asked for at run time.
class TfrmFiltrosGeradorRel : public QDialog {
    Q_OBJECT
public:
    TfrmFiltrosGeradorRel(TDaMoEtiqueta& modulo, int fonteId, const QStringList& tabelas, QWidget* parent = nullptr);
    void Adicionar();
    void Remover();

    QComboBox* cbTabela = nullptr;
    QTableWidget* grdCampos = nullptr;
    QTableWidget* grdFiltros = nullptr;

private:
    void recarregar();
    TDaMoEtiqueta& modulo_;
    int fonteId_;
};

// The ordering of a source's fields: whether each takes part and where.
class TfrmOrdenacaoRelatorio : public QDialog {
    Q_OBJECT
public:
    TfrmOrdenacaoRelatorio(TDaMoEtiqueta& modulo, int fonteId, const QStringList& tabelas,
                           QWidget* parent = nullptr);
    void Editar();
    void Gravar();
    void Cancelar();

    QComboBox* cbTabela = nullptr;
    QTableWidget* grdCampos = nullptr;
    QCheckBox* ckOrdenado = nullptr;
    QLineEdit* edNumOrdem = nullptr;
    QPushButton* btnEditar = nullptr;
    QPushButton* btnGravar = nullptr;
    QPushButton* btnCancelar = nullptr;
    QPushButton* btnSair = nullptr;

private:
    void recarregar();
    void mostrarCorrente();
    void editando(bool sim);
    TDaMoEtiqueta& modulo_;
    int fonteId_;
};

}  // namespace kv::reportgen
