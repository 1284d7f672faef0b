#include "finance/receivables/forms/TfrmAlterarTitulo.h"

#include "db/BrazilianNumber.h"
#include "platform/MessageService.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kv::finance::receivables {

TfrmAlterarTitulo::TfrmAlterarTitulo(QWidget* parent, const QString& tipo) : QDialog(parent), TipoOrigem(tipo)
{
    setObjectName(QStringLiteral("frmAlterarTitulo"));
    setWindowTitle(QString::fromUtf8("Alteração"));
    auto* campos = new QWidget(this);
    campos->setObjectName(QStringLiteral("P_Campos"));
    E_TI_VLRTITULO = new QLineEdit(campos);
    E_TI_VLRTITULO->setObjectName(QStringLiteral("E_TI_VLRTITULO"));
    E_TI_VLRTITULO->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    E_TI_DTAVENCIMENTO = new QLineEdit(campos);
    E_TI_DTAVENCIMENTO->setObjectName(QStringLiteral("E_TI_DTAVENCIMENTO"));
    E_TI_DTAVENCIMENTO->setInputMask(QStringLiteral("99/99/9999;_"));
    CK_TI_BAIXADO = new QCheckBox(campos);
    CK_TI_BAIXADO->setObjectName(QStringLiteral("CK_TI_BAIXADO"));
    auto* dica = new QLabel(QString::fromUtf8("* Clique na caixa de seleção ao lado do vencimento\n"
                                              "   para baixar automaticamente"),
                            campos);
    dica->setObjectName(QStringLiteral("LB_DicaDaBaixa"));
    auto* form = new QFormLayout(campos);
    form->addRow(QString::fromUtf8("Valor do Título"), E_TI_VLRTITULO);
    auto* vencimento = new QHBoxLayout;
    vencimento->addWidget(E_TI_DTAVENCIMENTO);
    vencimento->addWidget(CK_TI_BAIXADO);
    form->addRow(QStringLiteral("Vencimento"), vencimento);
    form->addRow(QString::fromUtf8("Baixa Automática"), dica);

    BT_Gravar = new QPushButton(QStringLiteral("Confirmar"), this);
    BT_Gravar->setObjectName(QStringLiteral("BT_Gravar"));
    BT_Gravar->setToolTip(QString::fromUtf8("Gravar Título"));
    BT_Cancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    BT_Cancelar->setObjectName(QStringLiteral("BT_Cancelar"));
    for (QPushButton* b : {BT_Gravar, BT_Cancelar})
        b->setAutoDefault(false);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(BT_Gravar);
    botoes->addWidget(BT_Cancelar);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(campos);
    lay->addLayout(botoes);

    connect(BT_Gravar, &QPushButton::clicked, this, &TfrmAlterarTitulo::BT_GravarClick);
    connect(BT_Cancelar, &QPushButton::clicked, this, &QDialog::reject);
    for (QWidget* campo : std::initializer_list<QWidget*>{E_TI_VLRTITULO, E_TI_DTAVENCIMENTO, CK_TI_BAIXADO})
        campo->installEventFilter(this);
}

bool TfrmAlterarTitulo::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const int tecla = static_cast<QKeyEvent*>(event)->key();
    const bool enter = tecla == Qt::Key_Return || tecla == Qt::Key_Enter;
    if (!enter && tecla != Qt::Key_Escape)
        return QDialog::eventFilter(watched, event);
    QWidget* destino = nullptr;
    if (watched == E_TI_VLRTITULO)
        destino = enter ? static_cast<QWidget*>(E_TI_DTAVENCIMENTO) : BT_Cancelar;
    else if (watched == E_TI_DTAVENCIMENTO)
        destino = enter ? static_cast<QWidget*>(CK_TI_BAIXADO) : E_TI_VLRTITULO;
    else if (watched == CK_TI_BAIXADO)
        destino = enter ? static_cast<QWidget*>(BT_Gravar) : E_TI_DTAVENCIMENTO;
    if (!destino)
        return QDialog::eventFilter(watched, event);
    destino->setFocus(Qt::TabFocusReason);
    return true;
}

void TfrmAlterarTitulo::editar(const Parcela& p, bool utilizandoSaldo)
{
    parcela = p;
    utilizandoSaldo_ = utilizandoSaldo;
    ValorAnterior = p.TI_VLRTITULO;
    Reprocessar = false;
    if (parcela.TI_BAIXADO.isEmpty())
        parcela.TI_BAIXADO = QStringLiteral("N");
    E_TI_VLRTITULO->setText(db::BrazilianNumber::format(QVariant(p.TI_VLRTITULO.toString(2))));
    E_TI_DTAVENCIMENTO->setText(p.TI_DTAVENCIMENTO.toString(QStringLiteral("dd/MM/yyyy")));
    CK_TI_BAIXADO->setChecked(parcela.TI_BAIXADO == QLatin1String("S"));
}

void TfrmAlterarTitulo::BT_GravarClick()
{
    Reprocessar = false;
    const auto lido = db::BrazilianNumber::parse(E_TI_VLRTITULO->text().trimmed());
    if (!lido) {
        MessageService::warning(QStringLiteral("KvMarlo"),
                                db::BrazilianNumber::invalidMessage(E_TI_VLRTITULO->text().trimmed()));
        E_TI_VLRTITULO->setFocus();
        return;
    }
    const QDate data = QDate::fromString(E_TI_DTAVENCIMENTO->text(), QStringLiteral("dd/MM/yyyy"));
    if (!data.isValid()) {
        MessageService::warning(QStringLiteral("KvMarlo"), QString::fromUtf8("Data de vencimento inválida."));
        E_TI_DTAVENCIMENTO->setFocus();
        return;
    }
    parcela.TI_VLRTITULO = Decimal::fromString(*lido).rounded(2);
    parcela.TI_DTAVENCIMENTO = data;
    parcela.TI_BAIXADO = CK_TI_BAIXADO->isChecked() ? QStringLiteral("S") : QStringLiteral("N");
    if (parcela.TI_VLRTITULO != ValorAnterior && utilizandoSaldo_) {
        if (MessageService::question(QStringLiteral("KvMarlo"),
                                     QString::fromUtf8("O valor do título foi alterado e ele deverá ser "
                                                       "re-processado. Confirma ?")) == MessageButton::Yes)
            Reprocessar = true;
        else
            parcela.TI_VLRTITULO = ValorAnterior;
    }
    accept();
}

}  // namespace kv::finance::receivables
