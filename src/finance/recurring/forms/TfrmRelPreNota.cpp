#include "finance/recurring/forms/TfrmRelPreNota.h"

#include "finance/recurring/FixedRevenueLookups.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/FieldLookups.h"
#include "common/Formatting.h"
#include "db/DataSet.h"
#include "finance/recurring/forms/DateEdits.h"
#include "ui/forms/LongCodeRefusal.h"
#include "db/DatabaseError.h"
#include "db/Field.h"
#include "finance/recurring/ReadjustmentSimulationReport.h"
#include "platform/MessageService.h"
#include "ui/forms/MessageCaption.h"
#include "ui/forms/NamedWidgets.h"
#include "ui/forms/ReportPrinterBox.h"
#include "users/TDaMoGer.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace kv::finance::recurring {

TfrmRelPreNota::TfrmRelPreNota(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmRelPreNota"));
    setWindowTitle(QString::fromUtf8("Relatório Pré-Nota"));
    auto* raiz = new QVBoxLayout(this);
    auto* filtro = new QGroupBox(this);
    raiz->addWidget(filtro);
    auto* g = new QGridLayout(filtro);
    MaMesReferencia = ui::namedWidget<QLineEdit>(filtro, "MaMesReferencia");
    MaMesReferencia->setInputMask(QStringLiteral("99/9999"));
    MaMesReferencia->setMaximumWidth(90);
    const QDate hoje = dataDoServidor();
    MaMesReferencia->setText(hoje.toString(QStringLiteral("MM/yyyy")));
    MaEmpresa = ui::namedWidget<QLineEdit>(filtro, "MaEmpresa");
    MaEmpresa->setMaxLength(4);
    MaEmpresa->setMaximumWidth(60);
    MaEmpresa->setText(configuracaoEmpresa().CECODEMP);
    LbEmpresa = ui::namedWidget<QLabel>(filtro, "LbEmpresa");
    LbEmpresa->setText(configuracaoEmpresa().EM_RAZAO);
    const auto cliente = [filtro](const char* nome, const char* rotulo, QLineEdit*& e, QLabel*& l) {
        e = ui::namedWidget<QLineEdit>(filtro, nome);
        e->setMaxLength(6);
        e->setMaximumWidth(80);
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), e));
        l = ui::namedWidget<QLabel>(filtro, rotulo);
    };
    cliente("EdClienteInicial", "LbClienteInicial", EdClienteInicial, LbClienteInicial);
    cliente("EdClienteFinal", "LbClienteFinal", EdClienteFinal, LbClienteFinal);
    g->addWidget(new QLabel(QString::fromUtf8("Mês Referência .:"), filtro), 0, 0);
    g->addWidget(MaMesReferencia, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Empresa.:"), filtro), 1, 0);
    g->addWidget(MaEmpresa, 1, 1);
    g->addWidget(LbEmpresa, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Cliente Inicial .:"), filtro), 2, 0);
    g->addWidget(EdClienteInicial, 2, 1);
    g->addWidget(LbClienteInicial, 2, 2);
    g->addWidget(new QLabel(QStringLiteral("Cliente Final .:"), filtro), 3, 0);
    g->addWidget(EdClienteFinal, 3, 1);
    g->addWidget(LbClienteFinal, 3, 2);
    g->setColumnStretch(2, 1);
    auto* enderecos = new QGroupBox(QString::fromUtf8("Incluir Endereços"), this);
    raiz->addWidget(enderecos);
    auto* el = new QHBoxLayout(enderecos);
    CkCorrespondencia = ui::namedCheckBox(enderecos, "CkCorrespondencia", QString::fromUtf8("Correspondência"));
    CkFaturamento = ui::namedCheckBox(enderecos, "CkFaturamento", QStringLiteral("Faturamento"));
    CkCobranca = ui::namedCheckBox(enderecos, "CkCobranca", QString::fromUtf8("Cobrança"));
    CkEntrega = ui::namedCheckBox(enderecos, "CkEntrega", QStringLiteral("Entrega"));
    for (QCheckBox* c : {CkCorrespondencia, CkFaturamento, CkCobranca, CkEntrega}) {
        c->setChecked(true);
        el->addWidget(c);
    }
    impressora = new ui::ReportPrinterBox(false, this, QStringLiteral("Propriedades"));
    raiz->addWidget(impressora);
    auto* rodape = new QHBoxLayout;
    raiz->addLayout(rodape);
    rodape->addStretch();
    BtnImprimir = ui::namedButton(this, "BtnImprimir", QStringLiteral("&Imprimir"));
    BtnSair = ui::namedButton(this, "BtnSair", QStringLiteral("&Sair"));
    rodape->addWidget(BtnImprimir);
    rodape->addWidget(BtnSair);
    connect(BtnImprimir, &QPushButton::clicked, this, &TfrmRelPreNota::BtnImprimirClick);
    connect(BtnSair, &QPushButton::clicked, this, &QWidget::close);
    for (QLineEdit* e : {MaEmpresa, EdClienteInicial, EdClienteFinal})
        e->installEventFilter(this);
    connect(EdClienteInicial, &QLineEdit::textEdited, this, [this] {
        clienteInicial_ = 0;
        LbClienteInicial->clear();
    });
    connect(EdClienteFinal, &QLineEdit::textEdited, this, [this] {
        clienteFinal_ = 0;
        LbClienteFinal->clear();
    });
    frota = []() -> std::optional<FleetReader> {
        if (!ExisteFonteODBC(QStringLiteral("FrotaDB")) || !users::daMoGer())
            return std::nullopt;
        const QSqlDatabase db = users::daMoGer()->DBFrotaDB();
        if (!db.isOpen())
            return std::nullopt;
        return FleetReader::ler(db);
    };
}

void TfrmRelPreNota::MaEmpresaExit()
{
    if (MaEmpresa->text().trimmed().isEmpty())
        return;
    if (ui::recusarCodigoLongo(MaEmpresa, QStringLiteral("Empresa"), 4, ui::kMessageCaption)) {
        LbEmpresa->clear();
        return;
    }
    MaEmpresa->setText(StrZero(MaEmpresa->text().trimmed().toInt(), 4));
    const std::optional<QString> razao = FixedRevenueLookups::razaoDaEmpresa(MaEmpresa->text());
    if (!razao) {
        LbEmpresa->clear();
        MessageService::warning(ui::kMessageCaption, QString::fromUtf8("Empresa não cadastrada."));
        MaEmpresa->setFocus();
        return;
    }
    LbEmpresa->setText(razao->trimmed());
}

bool TfrmRelPreNota::clienteExit(QLineEdit* edit)
{
    const bool inicial = edit == EdClienteInicial;
    int& chave = inicial ? clienteInicial_ : clienteFinal_;
    QLabel* nome = inicial ? LbClienteInicial : LbClienteFinal;
    if (edit->text().trimmed().isEmpty())
        return true;
    if (ui::recusarCodigoLongo(edit, inicial ? QStringLiteral("Cliente Inicial") : QStringLiteral("Cliente Final"), 5,
                               ui::kMessageCaption)) {
        chave = 0;
        nome->clear();
        return false;
    }
    if (edit->text().trimmed().size() < 5)
        edit->setText(PreencherZerosEsquerda(edit->text().trimmed(), 5));
    // The reduced code counts within the chosen company's client register.
    db::DataSet q(QStringLiteral("select first 1 CFCODIGO, CL_FANTASIA from CLIENTES where CL_REDUZIDO = :Reduzido "
                                 "and CECODEMP = (select coalesce(nullif(trim(E.EM_CLIENTECOD), ''), E.CECODEMP) "
                                 "from EMPRESAS E where E.CECODEMP = :Empresa)"));
    q.setParam(QStringLiteral("Reduzido"), edit->text().trimmed());
    q.setParam(QStringLiteral("Empresa"), MaEmpresa->text().trimmed());
    q.open();
    if (q.isEmpty()) {
        chave = 0;
        nome->clear();
        MessageService::warning(QStringLiteral("AVISO"), QStringLiteral("Cliente não localizado!"));
        edit->setFocus();
        return false;
    }
    chave = int(q.field(0).asInteger());
    nome->setText(q.field(1).asString().trimmed());
    if (inicial) {
        EdClienteFinal->setText(edit->text());
        return clienteExit(EdClienteFinal);
    }
    return true;
}

PreInvoiceReport::Pedido TfrmRelPreNota::pedido() const
{
    PreInvoiceReport::Pedido p;
    const QStringList partes = MaMesReferencia->displayText().split(QLatin1Char('/'));
    p.mes = partes.value(0).trimmed().toInt();
    p.ano = partes.value(1).trimmed().toInt();
    p.empresa = MaEmpresa->text().trimmed();
    p.inicialDigitado = !EdClienteInicial->text().trimmed().isEmpty();
    p.finalDigitado = !EdClienteFinal->text().trimmed().isEmpty();
    p.clienteInicial = clienteInicial_;
    p.clienteFinal = clienteFinal_;
    p.faturamento = CkFaturamento->isChecked();
    p.cobranca = CkCobranca->isChecked();
    p.entrega = CkEntrega->isChecked();
    return p;
}

void TfrmRelPreNota::BtnImprimirClick()
{
    const QStringList partes = MaMesReferencia->displayText().split(QLatin1Char('/'));
    const QString recusa = PreInvoiceReport::recusaReferencia(partes.value(0), partes.value(1));
    if (!recusa.isEmpty()) {
        MessageService::information(ui::kMessageCaption, recusa);
        return;
    }
    PreInvoiceReport::Pedido p = pedido();
    std::shared_ptr<ui::ReportStream> paginas;
    try {
        if (frota)
            p.frota = frota();
        const ReadjustmentSimulationReport::Cabecalho cab = ReadjustmentSimulationReport::cabecalhoAtual();
        PreInvoiceReport::Resultado r = PreInvoiceReport::montar(p, cab.empresa, cab.usuario, cab.logo);
        if (!r.relatorio) {
            MessageService::warning(ui::kMessageCaption, r.aviso);
            return;
        }
        paginas = std::make_shared<ui::ReportStream>(std::move(*r.relatorio));
    } catch (const db::DatabaseError& e) {
        MessageService::error(ui::kMessageCaption, e.message());
        return;
    }
    impressora->entregar(paginas);
}

bool TfrmRelPreNota::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        if (watched == MaEmpresa)
            MaEmpresaExit();
        else if (watched == EdClienteInicial || watched == EdClienteFinal)
            clienteExit(static_cast<QLineEdit*>(watched));
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace kv::finance::recurring
