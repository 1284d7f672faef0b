#pragma once

#include "ui/forms/TKvRegistryForm.h"

#include <QString>

class QCheckBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QToolButton;

namespace kv::finance::titles {

// The registry of one code of the twin's plan (expenses or revenues): group
// and item, descriptions, the debit and credit accounts of the accounting
// chart and the full accounts, over the twin's own table. A twin builds its
// widgets in the order they are tabbed through: criarCodigoEContas(), its
// own, criarContasCompletas(), its own; lays the shared rows out with
// dispor(), binds them with ligarCampos() and connects them with
// ligarSinais(). What the twin's plan alone has stays in the twin.
class PlanCodeWindow : public ui::TKvRegistryForm {
    Q_OBJECT
public:
    // What differs between the plans, as data.
    struct Plano {
        QString prefixo;               // of the table's columns: "DS_", "RE_"
        int larguraCodigo = 0;         // of the group and item edits
        int colunasDescricao = 0;      // the description rows span
        int colunasContaCompleta = 0;  // the full account rows span
        QString (*codigo)(const QString& grupo, const QString& item) = nullptr;
        int (*proximoItem)(const QString& empresa, int grupo) = nullptr;
        bool (*codigoCadastrado)(const QString& empresa, int grupo, int item) = nullptr;
    };

    QLineEdit* DBEdCod1 = nullptr;
    QLineEdit* DBEdCod2 = nullptr;
    QLabel* LbCodigo = nullptr;
    QLineEdit* DBEdDesc1 = nullptr;
    QLineEdit* DBEdDesc2 = nullptr;
    QLineEdit* DBEdCtDeb = nullptr;
    QLineEdit* DBEdCtCre = nullptr;
    QToolButton* SbCtDeb = nullptr;
    QToolButton* SbCtCre = nullptr;
    QLabel* LbCtDeb = nullptr;
    QLabel* LbCtCre = nullptr;
    QLabel* LbGrauDeb = nullptr;
    QLabel* LbGrauCre = nullptr;
    QLabel* LbGrupoDeb = nullptr;
    QLabel* LbGrupoCre = nullptr;
    QLineEdit* DBEdContaCompleta = nullptr;
    QLineEdit* DBEdContaCompletaCred = nullptr;
    QCheckBox* DBChRedutor = nullptr;
    QCheckBox* DBChJuros = nullptr;
    QCheckBox* DBChMulta = nullptr;
    QCheckBox* DBChDesconto = nullptr;

public slots:
    // In an insert, the group's next free item.
    void DBEdCod1Exit();
    virtual void ContaExit(QLineEdit* edit) = 0;
    virtual void ContaPesquisa(QLineEdit* edit) = 0;

protected:
    struct Conta {
        QLineEdit* edit;
        QLabel* nome;
        QLabel* grau;
        QLabel* grupo;
        QString campo;
    };

    PlanCodeWindow(const QString& nome, const Plano& plano, QWidget* parent);

    void criarCodigoEContas();
    void criarContasCompletas();
    // Lays out the code, description and account rows; the next free row.
    int dispor(QGridLayout* grade);
    void ligarCampos(db::DataSet* tabela);
    void ligarSinais();

    // The column of the plan's table: coluna("COD2") is "DS_COD2" for expenses.
    QString coluna(const char* nome) const;
    Conta conta(QLineEdit* edit) const;
    void limparContas();
    // The key of the record shown, 0 for none.
    int registroAtual() const;
    // The group and item of the code, from what the edits show.
    QString codigoMostrado() const;

    bool chaveLivre() override;
    void antesDoPost(db::Transaction& transaction) override;
    QVariant chaveAposGravar(bool novo) override;
    void esquecerChave();

private:
    Plano plano_;
    db::DataSet* tabela_ = nullptr;
    QVariant chaveEditada_;
};

}  // namespace kv::finance::titles
