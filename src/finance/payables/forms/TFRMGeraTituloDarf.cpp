#include "finance/payables/forms/TFRMGeraTituloDarf.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/ConfiguracaoGlobal.h"
#include "common/Formatting.h"
#include "db/DatabaseError.h"
#include "finance/payables/DarfTitleGeneration.h"
#include "finance/payables/IncomeStatement.h"
#include "finance/payables/forms/PrintFormFields.h"
#include "platform/MessageService.h"
#include "ui/forms/SearchPresetRunner.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace kv::finance::payables {

TFRMGeraTituloDarf::TFRMGeraTituloDarf(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FRMGeraTituloDarf"));
    setWindowTitle(QStringLiteral("Gerar Titulos DARF"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* raiz = new QVBoxLayout(this);
    auto* texto =
        new QLabel(QString::fromUtf8("Esta rotina gera lançamentos de [Títulos a Pagar] com base nos "
                                     "Impostos PIS, COFINS e IRRF das Notas de Entrada."),
                   this);
    texto->setWordWrap(true);
    auto* obs = new QLabel(QString::fromUtf8("Obs.: Possíveis lançamentos gerados serão excluídos."), this);
    QFont negrito = obs->font();
    negrito.setBold(true);
    obs->setFont(negrito);
    raiz->addWidget(texto);
    raiz->addWidget(obs);

    const QDate hoje = QDate::currentDate();
    auto* campos = new QFormLayout;
    const CampoFornecedor fornecedor =
        novoCampoFornecedor(this, "EdFornecedor", "SpFornecedor", "LbFornecedor");
    EdFornecedor = fornecedor.codigo;
    SpFornecedor = fornecedor.pesquisa;
    LbFornecedor = fornecedor.nome;
    campos->addRow(QStringLiteral("Fornecedor"), fornecedor.linha);
    DtMesAno = new QDateEdit(QDate(hoje.year(), hoje.month(), 1), this);
    DtMesAno->setObjectName(QStringLiteral("DtMesAno"));
    DtMesAno->setDisplayFormat(QStringLiteral("MM/yyyy"));
    campos->addRow(QString::fromUtf8("Mês/Ano"), DtMesAno);
    auto* dias = new QHBoxLayout;
    EdDiaInicial = new QSpinBox(this);
    EdDiaInicial->setObjectName(QStringLiteral("EdDiaInicial"));
    EdDiaFinal = new QSpinBox(this);
    EdDiaFinal->setObjectName(QStringLiteral("EdDiaFinal"));
    dias->addWidget(new QLabel(QStringLiteral("Dia inicial:"), this));
    dias->addWidget(EdDiaInicial);
    dias->addWidget(new QLabel(QStringLiteral("Dia final:"), this));
    dias->addWidget(EdDiaFinal);
    dias->addStretch();
    campos->addRow(dias);
    raiz->addLayout(campos);

    auto* impostos = new QGroupBox(QStringLiteral("Impostos"), this);
    auto* li = new QHBoxLayout(impostos);
    ChPis = new QCheckBox(QStringLiteral("PIS"), impostos);
    ChPis->setObjectName(QStringLiteral("ChPis"));
    ChCofins = new QCheckBox(QStringLiteral("COFINS"), impostos);
    ChCofins->setObjectName(QStringLiteral("ChCofins"));
    ChIrrf = new QCheckBox(QStringLiteral("IRRF"), impostos);
    ChIrrf->setObjectName(QStringLiteral("ChIrrf"));
    for (QCheckBox* c : {ChPis, ChCofins, ChIrrf})
        li->addWidget(c);
    li->addStretch();
    raiz->addWidget(impostos);

    auto* vencimento = new QFormLayout;
    DtVencimento = new QDateEdit(QDate(hoje.year(), hoje.month(), hoje.daysInMonth()), this);
    DtVencimento->setObjectName(QStringLiteral("DtVencimento"));
    DtVencimento->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    DtVencimento->setCalendarPopup(true);
    vencimento->addRow(QStringLiteral("Vencimento:"), DtVencimento);
    raiz->addLayout(vencimento);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setValue(0);
    raiz->addWidget(ProgressBar1);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    BtnGerar = novoBotao(this, QStringLiteral("&Gerar"), "BtnGerar");
    BtnSair = novoBotao(this, QStringLiteral("&Sair"), "BtnSair");
    for (QPushButton* b : {BtnGerar, BtnSair})
        botoes->addWidget(b);
    raiz->addLayout(botoes);

    DtMesAnoChange();
    EdDiaInicial->setValue(1);
    connect(DtMesAno, &QDateEdit::dateChanged, this, &TFRMGeraTituloDarf::DtMesAnoChange);
    connect(BtnGerar, &QPushButton::clicked, this, &TFRMGeraTituloDarf::BtnGerarClick);
    connect(BtnSair, &QPushButton::clicked, this, &QDialog::reject);
    connect(SpFornecedor, &QToolButton::clicked, this, &TFRMGeraTituloDarf::SpFornecedorClick);
    connect(EdFornecedor, &QLineEdit::editingFinished, this, &TFRMGeraTituloDarf::EdFornecedorExit);
    aoF2(EdFornecedor, [this] { SpFornecedorClick(); });
    enterComoTab(this);
    QTimer::singleShot(0, this, [this] { FormShow(); });
}

bool TFRMGeraTituloDarf::FormShow()
{
    try {
        const auto c = DarfTitleGeneration::configuracao(configuracaoEmpresa().CECODEMP);
        if (c && c->completa())
            return true;
        MessageService::error(PegarNomeModulo(), DarfTitleGeneration::textoParametros());
    } catch (const db::DatabaseError&) {
        MessageService::error(
            PegarNomeModulo(),
            QString::fromUtf8("Erro ao ler parâmetros do sistema, entre novamente no sistema !"));
    }
    close();
    return false;
}

void TFRMGeraTituloDarf::DtMesAnoChange()
{
    const int dias = DtMesAno->date().daysInMonth();
    EdDiaInicial->setRange(1, dias);
    EdDiaFinal->setRange(1, dias);
    EdDiaFinal->setValue(dias);
}

void TFRMGeraTituloDarf::EdFornecedorExit()
{
    if (QApplication::focusWidget() == BtnSair)
        return;
    fornecedor_ = sairDoFornecedor({EdFornecedor, SpFornecedor, LbFornecedor, nullptr}, BtnSair);
}

void TFRMGeraTituloDarf::SpFornecedorClick()
{
    QString codigo, registro;
    ui::PesquisaFornecedorReduzido(QStringLiteral("TfrmCadFornecedor"), codigo,
                                   configuracaoEmpresa().CECODEMP, registro);
    if (codigo.trimmed().isEmpty())
        return;
    EdFornecedor->setText(codigo.trimmed());
    EdFornecedorExit();
}

void TFRMGeraTituloDarf::BtnGerarClick()
{
    DarfTitleGeneration::Pedido p;
    p.empresa = configuracaoEmpresa().CECODEMP;
    p.mes = DtMesAno->date().month();
    p.ano = DtMesAno->date().year();
    p.diaInicial = EdDiaInicial->value();
    p.diaFinal = EdDiaFinal->value();
    p.vencimento = DtVencimento->date();
    p.fornecedor = fornecedor_;
    p.impostos[DarfTitleGeneration::Pis] = ChPis->isChecked();
    p.impostos[DarfTitleGeneration::Cofins] = ChCofins->isChecked();
    p.impostos[DarfTitleGeneration::Irrf] = ChIrrf->isChecked();
    try {
        const QString recusa = DarfTitleGeneration::verificar(p);
        if (!recusa.isEmpty()) {
            if (recusa == DarfTitleGeneration::textoParametros())
                MessageService::error(PegarNomeModulo(), recusa);
            else
                MessageService::warning(PegarNomeModulo(), recusa);
            return;
        }
        DarfTitleGeneration::gerar(p, [this](int feitas, int total) {
            ProgressBar1->setMaximum(total);
            ProgressBar1->setValue(feitas);
        });
        MessageService::information(PegarNomeModulo(),
                                    QString::fromUtf8("Lançamentos gerados com sucesso !"));
    } catch (const DarfTitleGeneration::Recusa& r) {
        if (r.texto().startsWith(QStringLiteral("Nenhum")))
            MessageService::warning(PegarNomeModulo(), r.texto());
        else
            MessageService::error(PegarNomeModulo(), r.texto());
    } catch (const db::DatabaseError& e) {
        MessageService::error(PegarNomeModulo(),
                              QString::fromUtf8("Erro ao processar lançamentos, detalhe: ") + e.message());
    }
    ProgressBar1->setValue(0);
}

}  // namespace kv::finance::payables
