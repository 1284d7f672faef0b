/*
 * Builds the selection form for the incoming invoices listing and prints from it. The constructor
 * lays out the dates, the order and four code lists, and ties the supplier, operation and product
 * lists to the companies chosen. On printing, filtro() turns the widgets into a
 * FiltroRelacaoEntradas, RelacaoEntradas::verificar checks it, and the summary or detailed report
 * goes to the printer box. The form itself queries no invoices; it depends on the combo's order
 * matching the Ordem enumeration.
 */
#include "incoming/forms/TFrmRelacaoEntrada.h"

#include "common/BusinessLookups.h"
#include "common/ConfiguracaoEmpresa.h"
#include "common/ConfiguracaoGlobal.h"
#include "platform/MessageService.h"
#include "ui/forms/CampoPesquisa.h"
#include "ui/forms/RegisterForms.h"
#include "ui/forms/ReportPrinterBox.h"
#include "ui/forms/TfrmListFilt.h"
#include "users/SupervisorAuthorization.h"
#include "users/TConfigModulos.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kv::incoming {

namespace {

// Makes a date field that holds text, not a date: the mask keeps the slashes in place, but it
// accepts a day such as 99, and an emptied field reads "//" and not an empty string. Checking is
// therefore left to RelacaoEntradas::verificar.
QLineEdit* dataDaRelacao(QWidget* pai, const char* nome, const QDate& d)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(QLatin1String(nome));
    e->setInputMask(QStringLiteral("99/99/9999;_"));
    e->setText(d.toString(QStringLiteral("dd/MM/yyyy")));
    e->setFixedWidth(90);
    return e;
}

}  // namespace

TFrmRelacaoEntrada::TFrmRelacaoEntrada(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TFrmRelacaoEntrada"));
    setWindowTitle(QStringLiteral("Relação de Entradas"));
    auto* raiz = new QVBoxLayout(this);
    auto* topo = new QHBoxLayout;
    auto* tipo = new QGroupBox(QStringLiteral("Tipo"), this);
    auto* tl = new QVBoxLayout(tipo);
    // Radio buttons with the same parent exclude each other, so each pair sits in its own
    // container: choosing Detalhado leaves Entrada or Emissão as it was.
    rbResumido = new QRadioButton(QStringLiteral("Resumido"), tipo);
    rbDetalhado = new QRadioButton(QStringLiteral("Detalhado"), tipo);
    rbResumido->setChecked(true);
    tl->addWidget(rbResumido);
    tl->addWidget(rbDetalhado);
    topo->addWidget(tipo);
    auto* datas = new QGroupBox(QStringLiteral("Data"), this);
    auto* dl = new QGridLayout(datas);
    const QDate hoje = QDate::currentDate();
    // The range starts as the whole current month, days still to come included: in a 30-day month
    // it runs from 01 to 30, whatever today is.
    MaDataI = dataDaRelacao(datas, "MaDataI", QDate(hoje.year(), hoje.month(), 1));
    MaDataF = dataDaRelacao(datas, "MaDataF", QDate(hoje.year(), hoje.month(), hoje.daysInMonth()));
    dl->addWidget(new QLabel(QStringLiteral("Inicial"), datas), 0, 0);
    dl->addWidget(MaDataI, 0, 1);
    dl->addWidget(new QLabel(QStringLiteral("Final"), datas), 1, 0);
    dl->addWidget(MaDataF, 1, 1);
    rbEntrada = new QRadioButton(QStringLiteral("Entrada"), datas);
    rbEmissao = new QRadioButton(QStringLiteral("Emissão"), datas);
    rbEntrada->setChecked(true);
    dl->addWidget(rbEntrada, 0, 2);
    dl->addWidget(rbEmissao, 1, 2);
    topo->addWidget(datas);
    auto* ordem = new QGroupBox(QStringLiteral("Ordem"), this);
    auto* ol = new QVBoxLayout(ordem);
    rgOrdem = new QComboBox(ordem);
    rgOrdem->setObjectName(QStringLiteral("rgOrdem"));
    // The position in this list is cast to FiltroRelacaoEntradas::Ordem in filtro(), so items may
    // be moved or inserted only together with that enumeration.
    rgOrdem->addItems({QStringLiteral("Nota Fiscal"), QStringLiteral("Alfabética"), QStringLiteral("ABC de Valor"),
                       QStringLiteral("Por Data")});
    ol->addWidget(rgOrdem);
    topo->addWidget(ordem);
    raiz->addLayout(topo);

    auto* filtros = new QGridLayout;
    const auto frame = [this](ui::TTipPes tipoPes, const QString& titulo, const char* nome) {
        auto* f = new ui::TfrmListFilt(this);
        f->setObjectName(QLatin1String(nome));
        f->setTipPes(tipoPes);
        f->setTitulo(titulo);
        return f;
    };
    frmEmpresa = frame(ui::TTipPes::Empresa, QStringLiteral("Empresa"), "frmEmpresa");
    frmFornecedor = frame(ui::TTipPes::Fornecedor, QStringLiteral("Fornecedor"), "frmFornecedor");
    frmOperacao = frame(ui::TTipPes::OperEntrada, QStringLiteral("Operação de Entrada"), "frmOperacao");
    frmProduto = frame(ui::TTipPes::Produto, QStringLiteral("Produto"), "frmProduto");
    filtros->addWidget(frmEmpresa, 0, 0);
    filtros->addWidget(frmFornecedor, 0, 1);
    filtros->addWidget(frmOperacao, 1, 0);
    // This plain widget is the common parent that makes Produto and Grupo Produto exclude each
    // other, apart from the other radio buttons of the form.
    auto* produto = new QWidget(this);
    auto* pl = new QVBoxLayout(produto);
    pl->setContentsMargins(0, 0, 0, 0);
    auto* escolha = new QHBoxLayout;
    rbProduto = new QRadioButton(QStringLiteral("Produto"), produto);
    rbGrupo = new QRadioButton(QStringLiteral("Grupo Produto"), produto);
    rbProduto->setChecked(true);
    escolha->addWidget(rbProduto);
    escolha->addWidget(rbGrupo);
    pl->addLayout(escolha);
    pl->addWidget(frmProduto);
    filtros->addWidget(produto, 1, 1);
    raiz->addLayout(filtros);
    // One connection covers both choices: the pair is exclusive, so picking Produto unchecks
    // rbGrupo and fires toggled with false. The same frame then serves products or groups.
    connect(rbGrupo, &QRadioButton::toggled, this, [this](bool grupo) {
        frmProduto->setTipPes(grupo ? ui::TTipPes::GrpProduto : ui::TTipPes::Produto);
    });
    // The supplier, operation and product frames work within the companies chosen.
    const auto empresasEscolhidas = [this] {
        // Rebuilds the whole list on each change: with companies 01 and 02 chosen the filter text
        // is "01","02", quotes included, and with none it is empty.
        QStringList aspas;
        for (const QString& c : frmEmpresa->codigos())
            aspas << QLatin1Char('"') + c + QLatin1Char('"');
        for (ui::TfrmListFilt* f : {frmFornecedor, frmOperacao, frmProduto})
            f->EmpresasFiltro = aspas.join(QLatin1Char(','));
    };
    connect(frmEmpresa->lbItens->model(), &QAbstractItemModel::rowsInserted, this, empresasEscolhidas);
    connect(frmEmpresa->lbItens->model(), &QAbstractItemModel::rowsRemoved, this, empresasEscolhidas);
    impressora = new ui::ReportPrinterBox(true, this, QStringLiteral("Propriedades"));
    raiz->addWidget(impressora);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    BtnImprimir = new QPushButton(QStringLiteral("&Imprimir"), this);
    BtnImprimir->setObjectName(QStringLiteral("BtnImprimir"));
    BtnSair = new QPushButton(QStringLiteral("&Sair"), this);
    BtnSair->setObjectName(QStringLiteral("BtnSair"));
    // With auto-default off, Enter pressed in a field isn't taken as a click on one of these
    // buttons when a dialog hosts the form.
    for (QPushButton* b : {BtnImprimir, BtnSair}) {
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }
    raiz->addLayout(botoes);
    connect(BtnImprimir, &QPushButton::clicked, this, &TFrmRelacaoEntrada::imprimir);
    connect(BtnSair, &QPushButton::clicked, this, &QWidget::close);
    ui::enterAvancaCampo(this);
}

// Copies the widgets into a filter without judging them. Companies and operations stay as text,
// while supplier and product codes become integers, where text that isn't a number gives 0.
FiltroRelacaoEntradas TFrmRelacaoEntrada::filtro() const
{
    FiltroRelacaoEntradas f;
    f.dataInicial = MaDataI->text();
    f.dataFinal = MaDataF->text();
    f.porEmissao = rbEmissao->isChecked();
    // A combo with no selection has index -1, which is raised to 0, the first order.
    f.ordem = FiltroRelacaoEntradas::Ordem(std::max(0, rgOrdem->currentIndex()));
    f.empresas = frmEmpresa->codigos();
    for (const QString& c : frmFornecedor->codigos())
        f.fornecedores << c.toInt();
    f.operacoes = frmOperacao->codigos();
    f.porGrupo = rbGrupo->isChecked();
    const QStringList produtos = frmProduto->codigos();
    // In group mode the typed codes are not the values the filter needs, so gruposPorCodigo
    // translates them; an empty list skips the call and leaves f.produtos empty.
    if (!produtos.isEmpty()) {
        if (f.porGrupo) {
            f.produtos = RelacaoEntradas::gruposPorCodigo(produtos);
        } else {
            for (const QString& c : produtos)
                f.produtos << c.toInt();
        }
    }
    return f;
}

bool TFrmRelacaoEntrada::imprimir()
{
    const FiltroRelacaoEntradas f = filtro();
    // The check comes before the name lookups and the report, so a refused filter costs nothing
    // more. The error names the field to return to; anything but MaDataI puts the focus on
    // MaDataF.
    if (const auto erro = RelacaoEntradas::verificar(f)) {
        MessageService::error(QStringLiteral("KvMarlo"), erro->texto);
        (erro->foco == QLatin1String("MaDataI") ? MaDataI : MaDataF)->setFocus();
        return false;
    }
    const QString usuario = users::SupervisorAuthorization::nomeUsuario(users::configModulos().Usuario);
    // The company passed to the report is the one in the global configuration, not those picked in
    // the filter; if its name isn't found the report gets an empty one.
    const QString empresa = RazaoDaEmpresa(configuracaoGlobal().codigo).value_or(QString());
    // The result of entregar is returned as it is, so the caller learns of a delivery that didn't
    // happen as well as of a refused filter.
    return impressora->entregar(std::make_shared<ui::ReportStream>(
        rbDetalhado->isChecked()
            ? RelacaoEntradas::relatorioDetalhado(f, empresa, usuario, configuracaoEmpresa().casasEntrada)
            : RelacaoEntradas::relatorio(f, empresa, usuario)));
}

}  // namespace kv::incoming
