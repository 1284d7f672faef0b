/*
 * Edits one service order item in an OrderRow kept in memory. The caller sets Modo, CodigoOS,
 * aceitar and, for modes 2 and 3, item before showing the dialog, because showEvent fills the
 * widgets from them. While the user works, the validation methods look codes up through
 * ServiceOrders and write the results into item at once; confirmar copies the remaining fields,
 * has the row checked and hands it to aceitar. In mode 1 the dialog then stays open for another
 * item, in the other modes it closes.
 */
#include "sales/forms/TfrmCadItemOS.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/Formatting.h"
#include "platform/MessageService.h"
#include "sales/ServiceOrders.h"
#include "ui/forms/CampoPesquisa.h"
#include "ui/forms/SearchPresetRunner.h"

#include <QComboBox>
#include <QDateTime>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kv::sales {

TfrmCadItemOS::TfrmCadItemOS(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TfrmCadItemOS"));
    setWindowTitle(QStringLiteral("Cadastro de Itens - Ordem de Serviço"));
    auto* root = new QVBoxLayout(this);
    auto* tipo = new QGroupBox(QStringLiteral(" Tipo "), this);
    auto* tl = new QHBoxLayout(tipo);
    rbProdutos = new QRadioButton(QStringLiteral("Produtos"), tipo);
    rbServicos = new QRadioButton(QStringLiteral("Serviços"), tipo);
    rbServicos->setChecked(true);
    tl->addWidget(rbProdutos);
    tl->addWidget(rbServicos);
    root->addWidget(tipo);
    auto* f = new QFormLayout;
    lbCodigo = new QLabel(QStringLiteral("Serviço"), this);
    edCodigo = new QLineEdit(this);
    edCodigo->setMaxLength(6);
    lbDescricao = new QLabel(this);
    auto* cl = new QHBoxLayout;
    cl->addWidget(edCodigo);
    cl->addWidget(lbDescricao, 1);
    f->addRow(lbCodigo, cl);
    cbStatus = new QComboBox(this);
    // The position in this list is the status code: the index is stored as OSI_STATUS and set back
    // from it, and mode 3 picks index 2. Reordering the list would change the meaning of stored
    // items.
    cbStatus->addItems(ServiceOrders::statusItem());
    f->addRow(QStringLiteral("Status"), cbStatus);
    edMotivo = new QLineEdit(this);
    lbMotivo = new QLabel(this);
    auto* ml = new QHBoxLayout;
    ml->addWidget(edMotivo);
    ml->addWidget(lbMotivo, 1);
    f->addRow(QStringLiteral("Reprovação"), ml);
    edObs = new QLineEdit(this);
    edObs->setMaxLength(100);
    f->addRow(QStringLiteral("Observação"), edObs);
    edData = new QLineEdit(this);
    edData->setInputMask(QStringLiteral("99/99/9999;_"));
    f->addRow(QStringLiteral("Data"), edData);
    edQtde = new QLineEdit(this);
    edQtde->setMaxLength(3);
    f->addRow(QStringLiteral("Quantidade"), edQtde);
    edValor = new QLineEdit(this);
    f->addRow(QStringLiteral("Valor"), edValor);
    root->addLayout(f);
    auto* bl = new QHBoxLayout;
    bl->addStretch();
    btConfirmar = new QPushButton(QStringLiteral("&Inserir"), this);
    btCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    bl->addWidget(btConfirmar);
    bl->addWidget(btCancelar);
    root->addLayout(bl);

    // The two radio buttons exclude each other, so this one signal covers both choices: ticking
    // Serviços unticks Produtos and arrives here with p false. The first tick of Serviços came
    // before the connection, which is why lbCodigo is created with the matching text.
    connect(rbProdutos, &QRadioButton::toggled, this,
            [this](bool p) { lbCodigo->setText(p ? QStringLiteral("Produto") : QStringLiteral("Serviço")); });
    connect(edCodigo, &QLineEdit::editingFinished, this, &TfrmCadItemOS::validarCodigo);
    connect(edMotivo, &QLineEdit::editingFinished, this, &TfrmCadItemOS::validarMotivo);
    // activated is emitted for a choice by the user and not for setCurrentIndex, so filling the
    // combo in showEvent doesn't replace the item's date with today's.
    connect(cbStatus, &QComboBox::activated, this, [this] { statusEscolhido(); });
    connect(btConfirmar, &QPushButton::clicked, this, &TfrmCadItemOS::confirmar);
    connect(btCancelar, &QPushButton::clicked, this, [this] {
        cancelando_ = true;
        reject();
    });
    ui::aoEntrar(edQtde, [this] {
        if (edQtde->text().trimmed().isEmpty())
            edQtde->setText(QStringLiteral("1"));
    });
    ui::adicionarPesquisa(edCodigo, QStringLiteral("SpBtCodigo"), [this] { pesquisarCodigo(); });
    ui::adicionarPesquisa(edMotivo, QStringLiteral("SpBtMotivo"), [this] { pesquisarMotivo(); });
    // The reason is searched and checked from the quantity and the value too.
    for (QLineEdit* e : {edQtde, edValor}) {
        ui::adicionarF2(e, [this] { pesquisarMotivo(); });
        connect(e, &QLineEdit::editingFinished, this, [this] {
            if (!edMotivo->text().trimmed().isEmpty())
                validarMotivo();
        });
    }
    ui::enterAvancaCampo(this);
}

void TfrmCadItemOS::reject()
{
    if (!cancelando_ &&
        MessageService::question(QStringLiteral("KvMarlo"),
                                 QStringLiteral("Deseja sair sem gravar o registro?")) != MessageButton::Yes)
        return;
    // Cleared so that the same dialog, shown again, asks once more on Esc.
    cancelando_ = false;
    QDialog::reject();
}

void TfrmCadItemOS::pesquisarCodigo()
{
    QString codigo, registro;
    if (rbServicos->isChecked())
        ui::PesquisaServico(QStringLiteral("TfrmCadServicos"), codigo, QStringLiteral("S"), registro);
    else
        ui::PesquisaProduto(QStringLiteral("TfrmCadProdutos"), codigo, QStringLiteral("P"), QString(),
                            QString(), registro);
    if (registro.trimmed().toInt() <= 0)
        return;
    edCodigo->setText(registro.trimmed());
    // setText doesn't emit editingFinished, so the check that fills the description and the row is
    // called by hand.
    validarCodigo();
}

void TfrmCadItemOS::pesquisarMotivo()
{
    QString codigo, registro;
    ui::PesquisaMotivoReprovacao(QStringLiteral("TfrmCadMotReprov"), codigo, registro);
    if (codigo.trimmed().isEmpty())
        return;
    edMotivo->setText(codigo.trimmed());
    validarMotivo();
}

void TfrmCadItemOS::showEvent(QShowEvent* e)
{
    if (Modo == 1) {
        btConfirmar->setText(QStringLiteral("&Inserir"));
        // novoItem replaces the whole row, so statusEscolhido has to come after it: the other way
        // round, the status and date it writes would be lost.
        novoItem();
        cbStatus->setCurrentIndex(0);
        statusEscolhido();
    } else {
        btConfirmar->setText(QStringLiteral("&Gravar"));
        const int pr = integerOf(item, QStringLiteral("PR_REGISTRO"));
        edCodigo->setText(pr > 0 ? StrZero(pr, 6) : QString());
        lbDescricao->setText(textOf(item, QStringLiteral("Servico")));
        edMotivo->setText(textOf(item, QStringLiteral("MR_CODIGO")));
        validarMotivo();
        edObs->setText(textOf(item, QStringLiteral("OSI_OBS")));
        edData->setText(item.value(QStringLiteral("OSI_DT")).toDateTime().date().toString(QStringLiteral("dd/MM/yyyy")));
        edQtde->setText(textOf(item, QStringLiteral("OSI_QTDE")));
        // Written with a decimal comma and no thousands dot, e.g. 1234.5 as 1234,50, a form that
        // confirmar reads back.
        edValor->setText(decimalOf(item, QStringLiteral("OSI_VALOR")).toString(2).replace('.', ','));
        if (Modo == 3) {
            cbStatus->setCurrentIndex(2);
            edMotivo->setFocus();
        } else {
            cbStatus->setCurrentIndex(std::max(0, textOf(item, QStringLiteral("OSI_STATUS")).toInt()));
        }
    }
    QDialog::showEvent(e);
}

// Starts a fresh row that holds nothing but the order's number, so the previous item's product
// isn't carried over. The texts of quantity, value and observation stay on screen, and confirmar
// reads them again for the next item.
void TfrmCadItemOS::novoItem()
{
    item = OrderRow{{QStringLiteral("OS_CODIGO"), CodigoOS}};
    edCodigo->clear();
    lbDescricao->clear();
}

void TfrmCadItemOS::statusEscolhido()
{
    item.insert(QStringLiteral("OSI_STATUS"), QString::number(cbStatus->currentIndex()));
    item.insert(QStringLiteral("OSI_DT"), QDateTime(QDate::currentDate(), QTime(0, 0)));
    edData->setText(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
}

void TfrmCadItemOS::validarCodigo()
{
    const int pr = edCodigo->text().trimmed().toInt();
    // Empty or non-numeric text converts to 0 and ends the check without a message, so the user
    // can pass through a blank field.
    if (pr <= 0)
        return;
    const auto d = ServiceOrders::descricaoProduto(pr);
    if (!d) {
        MessageService::error(configuracaoEmpresa().caption, QStringLiteral("Código não encontrado!"));
        edCodigo->clear();
        lbDescricao->clear();
        item.insert(QStringLiteral("Servico"), QString());
        item.remove(QStringLiteral("PR_REGISTRO"));
        return;
    }
    edCodigo->setText(StrZero(pr, 6));
    lbDescricao->setText(*d);
    item.insert(QStringLiteral("Servico"), *d);
    item.insert(QStringLiteral("PR_REGISTRO"), pr);
}

void TfrmCadItemOS::validarMotivo()
{
    const QString t = edMotivo->text().trimmed();
    if (t.isEmpty()) {
        item.insert(QStringLiteral("MR_CODIGO"), QVariant());
        lbMotivo->clear();
        return;
    }
    const auto d = ServiceOrders::motivo(t.toInt());
    if (!d) {
        // Emptied before the message is shown, so a check started again while the message is open
        // finds a blank field and stops without a second error.
        edMotivo->clear();
        lbMotivo->clear();
        item.insert(QStringLiteral("MR_CODIGO"), QVariant());
        MessageService::error(configuracaoEmpresa().caption, QStringLiteral("Código não encontrado!"));
        return;
    }
    item.insert(QStringLiteral("MR_CODIGO"), t.toInt());
    lbMotivo->setText(*d);
}

void TfrmCadItemOS::confirmar()
{
    validarCodigo();
    item.insert(QStringLiteral("OSI_STATUS"), QString::number(cbStatus->currentIndex()));
    item.insert(QStringLiteral("OSI_OBS"), edObs->text());
    const QDate d = QDate::fromString(edData->text(), QStringLiteral("dd/MM/yyyy"));
    // An incomplete or impossible date such as 31/02/2024 is not valid and goes into the row as
    // null.
    item.insert(QStringLiteral("OSI_DT"), d.isValid() ? QVariant(QDateTime(d, QTime(0, 0))) : QVariant());
    item.insert(QStringLiteral("OSI_QTDE"), edQtde->text().trimmed().isEmpty() ? 1 : edQtde->text().trimmed().toInt());
    // Dots are dropped as thousands separators before the comma becomes the decimal point:
    // 1.234,56 turns into 1234,56 and then 1234.56. In the reverse order the new point would be
    // removed too.
    setDecimal(item, QStringLiteral("OSI_VALOR"),
               Decimal::fromString(edValor->text().trimmed().remove('.').replace(',', '.')));
    // A result means the row was refused. The dialog stays open and the focus goes to the reason
    // for MR_CODIGO, to the code for any other field.
    if (const auto r = ServiceOrders::verificarItem(item)) {
        MessageService::error(QStringLiteral("KvMarlo"), r->mensagem);
        (r->campo == QLatin1String("MR_CODIGO") ? edMotivo : edCodigo)->setFocus();
        return;
    }
    // Has to run before novoItem, which empties the row. The test is needed because calling an
    // empty std::function throws.
    if (aceitar)
        aceitar(item);
    if (Modo == 1) {
        // The next item starts with the status of the one just inserted.
        novoItem();
        statusEscolhido();
        edCodigo->setFocus();
    } else {
        accept();
    }
}

}  // namespace kv::sales
