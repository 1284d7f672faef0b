/*
 * Edits one requisition item on a working copy, so the requisition in dm_ stays untouched until
 * saving succeeds. Data goes round in a loop: mostrar() writes the copy to the fields, lerCampos()
 * reads the fields back into it, and the exit handlers validate it and show it again.
 * BtnGravarClick() reads and validates once more, then appends the copy or overwrites the item
 * with the same number. editando_ guards the cycle: while it is set the dialog refuses to close,
 * and once it is cleared the handlers do nothing.
 */
#include "purchasing/forms/TFItensReq.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/MessageBoxes.h"
#include "purchasing/EntradaCompras.h"
#include "purchasing/TDmRequisicao.h"
#include "purchasing/ValidacaoRequisicao.h"
#include "purchasing/forms/CamposCompras.h"
#include "ui/forms/CampoPesquisa.h"
#include "ui/forms/SearchPresetRunner.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kv::purchasing {

TFItensReq::TFItensReq(TDmRequisicao& dm, int itItem, QWidget* parent) : QDialog(parent), dm_(dm)
{
    setObjectName(QStringLiteral("FItensReq"));
    setWindowTitle(QString::fromUtf8("Itens da Requisição"));
    if (const ItemRequisicao* existente = dm_.requisicao.ItemPorNumero(itItem)) {
        item = *existente;
    } else {
        novo_ = true;
        item.RQ_REGISTRO = dm_.requisicao.RQ_REGISTRO;
        // Numbers follow the length of the list: with two items on the requisition the new one
        // gets 3. BtnGravarClick() works it out again before appending.
        item.IT_ITEM = int(dm_.requisicao.itens.size()) + 1;
        item.PR_TIPO = QStringLiteral("P");
    }
    auto* layout = new QVBoxLayout(this);
    auto* tipo = new QHBoxLayout;
    RbProduto = new QRadioButton(QStringLiteral("Produto"), this);
    RbProduto->setObjectName(QStringLiteral("RbProduto"));
    RbServico = new QRadioButton(QString::fromUtf8("Serviço"), this);
    RbServico->setObjectName(QStringLiteral("RbServico"));
    tipo->addWidget(new QLabel(QStringLiteral(" Tipo "), this));
    tipo->addWidget(RbProduto);
    tipo->addWidget(RbServico);
    tipo->addStretch(1);
    layout->addLayout(tipo);
    auto* campos = new QFormLayout;
    EdCentroCusto = campoCompras(this, "EdCentroCusto");
    EdDescCentroCusto = campoCompras(this, "EdDescCentroCusto", 0, true);
    EdProduto = campoCompras(this, "EdProduto");
    EdDescProduto = campoCompras(this, "EdDescProduto", 0, true);
    EdUnidade = campoCompras(this, "EdUnidade", 0, true);
    EdQuantidade = campoCompras(this, "EdQuantidade");
    MeObs = new QPlainTextEdit(this);
    MeObs->setObjectName(QStringLiteral("MeObs"));
    MeObs->setMaximumHeight(60);
    LbProduto = new QLabel(QStringLiteral("Produto"), this);
    auto par = [this](QLineEdit* a, QLineEdit* b) {
        auto* w = new QWidget(this);
        auto* h = new QHBoxLayout(w);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(a);
        h->addWidget(b, 1);
        return w;
    };
    campos->addRow(QStringLiteral("Centro Custo"), par(EdCentroCusto, EdDescCentroCusto));
    campos->addRow(LbProduto, par(EdProduto, EdDescProduto));
    campos->addRow(QStringLiteral("Unidade"), EdUnidade);
    campos->addRow(QStringLiteral("Quantidade"), EdQuantidade);
    campos->addRow(QString::fromUtf8("Observação"), MeObs);
    layout->addLayout(campos);
    auto* botoes = new QHBoxLayout;
    BtnGravar = botaoCompras(this, "BtnGravar", QStringLiteral("&Gravar"));
    BtnCancelar = botaoCompras(this, "BtnCancelar", QStringLiteral("&Cancelar"));
    BtnSair = botaoCompras(this, "BtnSair", QStringLiteral("&Sair"));
    botoes->addStretch(1);
    for (QPushButton* b : {BtnGravar, BtnCancelar, BtnSair})
        botoes->addWidget(b);
    layout->addLayout(botoes);

    connect(RbServico, &QRadioButton::toggled, this, [this](bool servico) {
        LbProduto->setText(servico ? QString::fromUtf8("Serviço") : QStringLiteral("Produto"));
    });
    connect(BtnGravar, &QPushButton::clicked, this, &TFItensReq::BtnGravarClick);
    // Cancelling clears editando_ and calls the base class directly; the overridden reject() would
    // refuse to close while the flag was still set.
    connect(BtnCancelar, &QPushButton::clicked, this, [this] {
        editando_ = false;
        QDialog::reject();
    });
    connect(BtnSair, &QPushButton::clicked, this, &TFItensReq::reject);
    // Enter moves on field by field; in the note it starts a new line, and
    // Tab leaves the note for "&Gravar".
    ui::enterAvancaCampo(this);
    MeObs->setTabChangesFocus(true);
    setTabOrder(MeObs, BtnGravar);
    connect(EdProduto, &QLineEdit::editingFinished, this, &TFItensReq::ProdutoExit);
    connect(EdCentroCusto, &QLineEdit::editingFinished, this, &TFItensReq::CentroCustoExit);
    ui::adicionarPesquisa(EdProduto, QStringLiteral("SbProduto"), [this] { SbProdutoClick(); });
    ui::adicionarPesquisa(EdCentroCusto, QStringLiteral("SbCentroCusto"), [this] {
        QString codigo, registro;
        ui::PesquisaDepartamento(QString(), codigo, QString(), registro);
        if (!codigo.trimmed().isEmpty()) {
            EdCentroCusto->setText(codigo.trimmed());
            CentroCustoExit();
        }
    });
    mostrar();
    // Habilita() enables the product field along with the rest, so an existing item's product can
    // be locked only after this call.
    Habilita(true);
    // An item already on the requisition keeps its product.
    if (!novo_)
        EdProduto->setEnabled(false);
}

// Redraws the fields from item, so text typed but not yet read by lerCampos() is replaced; call it
// before the user starts typing. The code is not checked here, but on leaving the field or on
// saving.
void TFItensReq::setCentroCusto(const QString& codigo)
{
    item.DE_CODIGO = codigo;
    mostrar();
}

// Also switches editando_, so disabling the fields lets the dialog close and stops the exit
// handlers. BtnSair is left out and stays usable in both modes.
void TFItensReq::Habilita(bool habilitar)
{
    editando_ = habilitar;
    for (QWidget* w : std::initializer_list<QWidget*>{RbProduto, RbServico, EdCentroCusto, EdProduto,
                                                      EdQuantidade, MeObs, BtnGravar, BtnCancelar})
        w->setEnabled(habilitar);
    if (habilitar)
        EdCentroCusto->setFocus();
}

void TFItensReq::mostrar()
{
    (item.PR_TIPO == QLatin1String("S") ? RbServico : RbProduto)->setChecked(true);
    EdCentroCusto->setText(item.DE_CODIGO);
    EdDescCentroCusto->setText(item.DE_DESCRICAO);
    EdProduto->setText(item.CHAVE);
    EdDescProduto->setText(item.PR_DESCRICAO);
    EdUnidade->setText(item.PR_UNDVENDA);
    // The length of casasEntrada gives the number of decimals: with a length of 3, 1.5 is shown as
    // 1,500. A quantity that was not entered shows as blank, not as zero.
    const int casas = int(configuracaoEmpresa().casasEntrada.size());
    EdQuantidade->setText(item.quantidadeInformada
                              ? QString::number(item.IT_QTDREQUISITADA, 'f', casas).replace(u'.', u',')
                              : QString());
    MeObs->setPlainText(item.IT_OBS);
}

// Copies the fields into item in order and returns false after a warning if one cannot be read.
// Nothing is rolled back: with a bad quantity the type and codes are already the new ones, while
// IT_QTDREQUISITADA and IT_OBS keep their old values. The callers then return without mostrar(),
// so the typed text stays for correction.
bool TFItensReq::lerCampos()
{
    try {
        item.PR_TIPO = RbServico->isChecked() ? QStringLiteral("S") : QStringLiteral("P");
        // The key belongs to the old code, so a changed code resets it. The comparison has to come
        // before CHAVE is overwritten.
        if (EdProduto->text().trimmed() != item.CHAVE)
            item.PR_REGISTRO = 0;
        item.CHAVE = EdProduto->text().trimmed();
        item.DE_CODIGO = EdCentroCusto->text().trimmed();
        item.quantidadeInformada = !EdQuantidade->text().trimmed().isEmpty();
        item.IT_QTDREQUISITADA = lerValorCampo(EdQuantidade->text(), QStringLiteral("Quantidade")).toDouble();
        item.IT_OBS = ObservacaoItemPermitida(dm_.requisicao.CECODEMP, MeObs->toPlainText());
        return true;
    } catch (const EntradaInvalida& e) {
        Aviso(e.mensagem());
        return false;
    }
}

// A blank product passes without a check here; saving still runs it. The fields are redrawn before
// the warning, whether or not the product was accepted.
void TFItensReq::ProdutoExit()
{
    if (!editando_ || !lerCampos() || item.CHAVE.isEmpty())
        return;
    const Verificacao v = ValidarItemRequisicao(1, item, dm_.campo);
    mostrar();
    if (!v.aceito)
        Aviso(v.aviso);
}

// Unlike the product, a blank cost centre is checked too.
void TFItensReq::CentroCustoExit()
{
    if (!editando_ || !lerCampos())
        return;
    const Verificacao v = ValidarItemRequisicao(3, item, dm_.campo);
    mostrar();
    if (!v.aceito)
        Aviso(v.aviso);
}

void TFItensReq::SbProdutoClick()
{
    if (!editando_ || !EdProduto->isEnabled())
        return;
    QString codigo, registro;
    if (RbServico->isChecked())
        ui::PesquisaServico(QString(), codigo, QStringLiteral("S"), registro);
    else
        ui::PesquisaProduto(QString(), codigo, QStringLiteral("P"), configuracaoEmpresa().CECODEMP, QString(),
                            registro);
    if (codigo.trimmed().isEmpty())
        return;
    // An inactive product is refused before its code reaches the field, so the previous entry
    // stays.
    if (ProdutoInativo(codigo, dm_.campo)) {
        Aviso(
            QString::fromUtf8("Este Código está inativo!!!\r\npara utilizá-lo é preciso mudar a situação do "
                              "mesmo para ativo."));
        return;
    }
    EdProduto->setText(codigo.trimmed());
    // setText() does not emit editingFinished, so the check on the chosen code has to be called
    // here.
    ProdutoExit();
}

// Repeated products are only reported and do not stop the save; a changed item is not compared at
// all. The checks that can stop it follow, each leaving the dialog open with the fields redrawn
// from item.
void TFItensReq::BtnGravarClick()
{
    if (!editando_ || !lerCampos())
        return;
    QString aviso;
    if (ValidarItemRequisicao(1, item, dm_.campo).aceito && novo_)
        for (const QString& repetido : AvisosProdutoRepetido(dm_.requisicao, item))
            Aviso(repetido);
    if (ValidarGravacaoItemRequisicao(item, dm_.campo, aviso) != 0) {
        mostrar();
        Aviso(aviso);
        return;
    }
    if (!ValidarItemRequisicao(3, item, dm_.campo).aceito) {
        mostrar();
        Aviso(QString::fromUtf8("O Centro de custo informado é inválido!"));
        return;
    }
    dm_.CarimbarItem(item);
    // A new item starts with these three quantities at zero and takes the next number; an existing
    // one is replaced as a whole in its place, keeping its number.
    if (novo_) {
        item.IT_QTDAPROVADA = item.IT_QTDBAIXADA = item.IT_QTDATENDIMENTO = 0;
        item.IT_ITEM = int(dm_.requisicao.itens.size()) + 1;
        dm_.requisicao.itens.push_back(item);
    } else if (ItemRequisicao* existente = dm_.requisicao.ItemPorNumero(item.IT_ITEM)) {
        *existente = item;
    }
    editando_ = false;
    accept();
}

// Esc and the window's close button also arrive here through QDialog, so they are held back in the
// same way as BtnSair.
void TFItensReq::reject()
{
    if (editando_) {
        Aviso(QString::fromUtf8("Para sair, salve ou cancele a operação"));
        return;
    }
    QDialog::reject();
}

}  // namespace kv::purchasing
