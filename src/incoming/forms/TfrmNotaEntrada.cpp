#include "incoming/forms/TfrmNotaEntrada.h"

#include "common/ConfiguracaoEmpresa.h"
#include "db/DataSet.h"
#include "db/DataSetModel.h"
#include "db/DatabaseError.h"
#include "db/forms/FieldBinder.h"
#include "finance/bank/BankServices.h"
#include "incoming/CadastrosNotaClassica.h"
#include "incoming/IncomingFormCalls.h"
#include "incoming/GravacaoNotaEntrada.h"
#include "incoming/IncomingGrids.h"
#include "incoming/PedidoNotaEntradaClassica.h"
#include "incoming/SeriesEntrada.h"
#include "incoming/forms/TFrmCadSerieEntrada.h"
#include "platform/MessageService.h"
#include "ui/forms/OpenForm.h"
#include "ui/forms/CampoPesquisa.h"
#include "ui/forms/SearchPresetRunner.h"
#include "ui/forms/TKvDBGrid.h"
#include "ui/forms/TfrmAnaliseLog.h"
#include "users/LoggedUser.h"
#include "users/TDadosUsuario.h"
#include "users/TConfigModulos.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QComboBox>
#include <QMenu>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace kv::incoming {

namespace {

const QString kKvMarloClassica = QStringLiteral("KvMarlo");
const QString kSupervisorClassica = QStringLiteral("Supervisor");

QPushButton* botaoClassica(QWidget* pai, const char* nome, const QString& texto)
{
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setAutoDefault(false);
    return b;
}

QLineEdit* campoClassica(QWidget* pai, const char* nome, int largura = 0)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    if (largura > 0)
        e->setMaximumWidth(largura);
    return e;
}

QLabel* rotuloClassica(QWidget* pai, const char* nome)
{
    auto* l = new QLabel(pai);
    l->setObjectName(QString::fromLatin1(nome));
    return l;
}

// "1.234,56" or "1234.56" as typed; empty and unreadable text are 0.
Decimal valorDigitadoClassica(const QString& texto)
{
    QString t = texto.trimmed();
    if (t.isEmpty())
        return {};
    if (t.contains(QLatin1Char(',')))
        t = t.remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.'));
    try {
        return Decimal::fromString(t);
    } catch (const std::exception&) {
        return {};
    }
}

QString valorClassica(const Decimal& v, int casas = 2)
{
    return v.toString(casas).replace(QLatin1Char('.'), QLatin1Char(','));
}

int casasClassica()
{
    const QVariant v = configuracaoEmpresa().codigos.value(QStringLiteral("CO_CASASENTRADA"));
    return v.isValid() && !v.isNull() ? std::max(0, v.toInt()) : int(configuracaoEmpresa().casasEntrada.size());
}

QString buscarNotaClassica()
{
    QString codigo, registro;
    ui::PesquisaNotaEntradaProduto(QStringLiteral("TfrmNotaEntrada"), codigo, registro);
    return registro;
}

QString formatarItemClassica(const QString& campo, const QVariant& v)
{
    if (v.isNull())
        return {};
    const QString c = campo.toUpper();
    if (c == QLatin1String("IT_QUANTIDADE") || c == QLatin1String("IT_VLRUNITARIO"))
        return valorClassica(Decimal::fromString(db::Field::toText(v)), casasClassica());
    if (c.startsWith(QLatin1String("IT_VLR")) || c.startsWith(QLatin1String("IT_ALQ")))
        return valorClassica(Decimal::fromString(db::Field::toText(v)));
    return db::Field::toText(v);
}

}  // namespace

TfrmNotaEntrada::TfrmNotaEntrada(QWidget* parent)
    : QWidget(parent), pesquisaNota(&buscarNotaClassica)
{
    setObjectName(QStringLiteral("frmNotaEntrada"));
    setWindowTitle(QStringLiteral("Nota Fiscal de Entrada"));
    abrirSeries = [this](int produto, int marca, int quantidade) {
        TFrmCadSerieEntrada d(this);
        d.InserirSeries(produto, marca, quantidade);
        d.exec();
    };
    auto* raiz = new QVBoxLayout(this);
    auto* barra = new QHBoxLayout;
    TBtnIncluir = botaoClassica(this, "TBtnIncluir", QStringLiteral("&Incluir"));
    TBtnEditar = botaoClassica(this, "TBtnEditar", QStringLiteral("&Editar"));
    TBtnExcluir = botaoClassica(this, "TBtnExcluir", QStringLiteral("E&xcluir"));
    TBtnLocalizar = botaoClassica(this, "TBtnLocalizar", QStringLiteral("  &Localizar  "));
    sbVerLog = botaoClassica(this, "sbVerLog", QStringLiteral("Ver Log"));
    for (QPushButton* b : {TBtnIncluir, TBtnEditar, TBtnExcluir, TBtnLocalizar, sbVerLog})
        barra->addWidget(b);
    barra->addStretch(1);
    raiz->addLayout(barra);

    paginas = new QTabWidget(this);
    paginas->setObjectName(QStringLiteral("paginas"));
    raiz->addWidget(paginas, 1);

    // " Nota Fiscal ": the header and the items.
    auto* nota = new QWidget(paginas);
    auto* notaLayout = new QVBoxLayout(nota);
    auto* cab = new QGridLayout;
    edtNumero = campoClassica(nota, "edtNumero", 80);
    edtNumero->setMaxLength(6);
    edtSerie = campoClassica(nota, "edtSerie", 40);
    edtEspecie = campoClassica(nota, "edtEspecie", 50);
    rbFornecedor = new QRadioButton(QStringLiteral("Fornecedor"), nota);
    rbFornecedor->setObjectName(QStringLiteral("rbFornecedor"));
    rbCliente = new QRadioButton(QStringLiteral("Cliente"), nota);
    rbCliente->setObjectName(QStringLiteral("rbCliente"));
    rbFornecedor->setChecked(true);
    edtParte = campoClassica(nota, "edtParte", 80);
    edtParte->setMaxLength(5);
    lblParte = rotuloClassica(nota, "lblParte");
    edtEmissao = campoClassica(nota, "edtEmissao", 100);
    edtEntrada = campoClassica(nota, "edtEntrada", 100);
    edtEmissao->setInputMask(QStringLiteral("99/99/9999;_"));
    edtEntrada->setInputMask(QStringLiteral("99/99/9999;_"));
    edtOperacao = campoClassica(nota, "edtOperacao", 80);
    lblOperacao = rotuloClassica(nota, "lblOperacao");
    edtNatureza = campoClassica(nota, "edtNatureza", 80);
    edtNatureza->setMaxLength(4);
    lblNatureza = rotuloClassica(nota, "lblNatureza");
    edtFormaPagto = campoClassica(nota, "edtFormaPagto", 80);
    edtFormaPagto->setMaxLength(5);
    lblFormaPagto = rotuloClassica(nota, "lblFormaPagto");
    edtCondicao = campoClassica(nota, "edtCondicao", 100);
    edtTransportadora = campoClassica(nota, "edtTransportadora", 80);
    lblTransportadora = rotuloClassica(nota, "lblTransportadora");
    edtEmpresaOrigem = campoClassica(nota, "edtEmpresaOrigem", 80);
    lblEmpresaOrigem = new QLabel(QStringLiteral("Empresa Origem....."), nota);
    edtPedido = campoClassica(nota, "edtPedido", 80);
    ckIpiNaBase = new QCheckBox(QStringLiteral("Incluir IPI na Base ICMS"), nota);
    ckIpiNaBase->setObjectName(QStringLiteral("ckIpiNaBase"));
    int l = 0;
    cab->addWidget(new QLabel(QStringLiteral("Número"), nota), l, 0);
    cab->addWidget(edtNumero, l, 1);
    cab->addWidget(new QLabel(QString::fromUtf8("Série"), nota), l, 2);
    cab->addWidget(edtSerie, l, 3);
    cab->addWidget(new QLabel(QString::fromUtf8("Espécie"), nota), l, 4);
    cab->addWidget(edtEspecie, l++, 5);
    cab->addWidget(rbFornecedor, l, 0);
    cab->addWidget(rbCliente, l, 1);
    cab->addWidget(edtParte, l, 2);
    cab->addWidget(lblParte, l++, 3, 1, 3);
    cab->addWidget(new QLabel(QString::fromUtf8("Emissão"), nota), l, 0);
    cab->addWidget(edtEmissao, l, 1);
    cab->addWidget(new QLabel(QStringLiteral("Entrada"), nota), l, 2);
    cab->addWidget(edtEntrada, l, 3);
    cab->addWidget(new QLabel(QStringLiteral("Pedido"), nota), l, 4);
    cab->addWidget(edtPedido, l++, 5);
    const std::tuple<const char*, QLineEdit*, QLabel*> codigos[] = {
        {"Operação", edtOperacao, lblOperacao},
        {"Natureza", edtNatureza, lblNatureza},
        {"Forma Pagto", edtFormaPagto, lblFormaPagto},
        {"Transportadora", edtTransportadora, lblTransportadora},
    };
    for (const auto& [rotulo, edit, label] : codigos) {
        cab->addWidget(new QLabel(QString::fromUtf8(rotulo), nota), l, 0);
        cab->addWidget(edit, l, 1);
        cab->addWidget(label, l++, 2, 1, 4);
    }
    cab->addWidget(new QLabel(QStringLiteral("Data Pagto"), nota), l, 0);
    cab->addWidget(edtCondicao, l, 1);
    cab->addWidget(ckIpiNaBase, l++, 2, 1, 2);
    cab->addWidget(lblEmpresaOrigem, l, 0);
    cab->addWidget(edtEmpresaOrigem, l++, 1);
    cab->setColumnStretch(5, 1);
    notaLayout->addLayout(cab);

    dbgItens = new ui::TKvDBGrid(nota);
    dbgItens->setObjectName(QStringLiteral("dbgItens"));
    dbgItens->setSelectionBehavior(QAbstractItemView::SelectRows);
    dbgItens->setSelectionMode(QAbstractItemView::SingleSelection);
    dbgItens->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dbgItens->verticalHeader()->hide();
    modeloItens_ = new db::DataSetModel(&dm_.QuNfItens, dbgItens);
    const std::pair<const char*, const char*> colunas[] = {
        {"IT_PRODUTO", "Produto"},       {"IT_DESCRICAO", "Descrição"},
        {"IT_UNIDADE", "UND"},           {"IT_QUANTIDADE", "Quant."},
        {"IT_VLRUNITARIO", "Valor Unitário"}, {"IT_VLRSUBTOTAL", "Valor tot. dos produtos"},
        {"IT_RTIPI", "RT IPI"},          {"IT_ALQIPI", "Alq. IPI"},
        {"IT_VLRIPI", "Valor IPI"},      {"IT_VLRBASEICMS", "Base ICMS"},
        {"IT_ALQICMS", "Alq. ICMS"},     {"IT_RTICMS", "RT ICMS"},
        {"IT_VLRICMS", "Valor ICMS"},
    };
    QStringList campos;
    for (const auto& [campo, titulo] : colunas) {
        campos << QString::fromLatin1(campo);
        modeloItens_->setTitle(campos.last(), QString::fromUtf8(titulo));
    }
    modeloItens_->setColumns(campos);
    modeloItens_->setFormatter(formatarItemClassica);
    dbgItens->setDataSetModel(modeloItens_);
    dbgItens->setCodGrid(grids::kItensNotaClassica.number);
    dbgItens->setCodUsu(users::loggedUser().id());
    auto* menuItens = new QMenu(dbgItens);
    menuItens->setObjectName(QStringLiteral("pmItens"));
    connect(menuItens->addAction(QStringLiteral("Ver Log")), &QAction::triggered, this,
            &TfrmNotaEntrada::VerLogItemClick);
    dbgItens->setPopupMenu(menuItens);
    dbgItens->setAddMenu(true);
    notaLayout->addWidget(dbgItens, 1);

    auto* linha = new QHBoxLayout;
    edtProduto = campoClassica(nota, "edtProduto", 90);
    edtQuantidade = campoClassica(nota, "edtQuantidade", 80);
    edtUnitario = campoClassica(nota, "edtUnitario", 90);
    edtRtIpi = campoClassica(nota, "edtRtIpi", 50);
    edtRtIpi->setMaxLength(3);
    edtAlqIpi = campoClassica(nota, "edtAlqIpi", 60);
    edtRtIcms = campoClassica(nota, "edtRtIcms", 50);
    edtRtIcms->setMaxLength(3);
    edtAlqIcms = campoClassica(nota, "edtAlqIcms", 60);
    btnIncluirItem = botaoClassica(nota, "btnIncluirItem", QStringLiteral("Incluir Item"));
    btnExcluirItem = botaoClassica(nota, "btnExcluirItem", QStringLiteral("Excluir Item"));
    const std::pair<const char*, QLineEdit*> linhaItem[] = {
        {"Produto", edtProduto}, {"Quant.", edtQuantidade}, {"Valor Unitário", edtUnitario},
        {"RT IPI", edtRtIpi},    {"Alq. IPI", edtAlqIpi},   {"RT ICMS", edtRtIcms},
        {"Alq. ICMS", edtAlqIcms},
    };
    for (const auto& [rotulo, edit] : linhaItem) {
        linha->addWidget(new QLabel(QString::fromUtf8(rotulo), nota));
        linha->addWidget(edit);
    }
    linha->addWidget(btnIncluirItem);
    linha->addWidget(btnExcluirItem);
    linha->addStretch(1);
    notaLayout->addLayout(linha);

    // Two lines of volumes: mark, number, quantity, kind, gross and net weight.
    auto* volumes = new QGridLayout;
    const char* titulosVolume[] = {"Marca", "Número", "Quantidade", "Espécie", "Peso Bruto", "Peso Líquido"};
    for (int c = 0; c < 6; ++c)
        volumes->addWidget(new QLabel(QString::fromUtf8(titulosVolume[c]), nota), 0, c);
    for (int v = 0; v < 2; ++v) {
        const QString n = QString::number(v + 1);
        edtMarca[v] = campoClassica(nota, qPrintable("edtMarca" + n), 90);
        edtMarca[v]->setMaxLength(10);
        edtNumeroVolume[v] = campoClassica(nota, qPrintable("edtNumeroVolume" + n), 90);
        edtNumeroVolume[v]->setMaxLength(10);
        edtNumeroVolume[v]->installEventFilter(this);
        edtQuantidadeVolume[v] = campoClassica(nota, qPrintable("edtQuantidadeVolume" + n), 90);
        cbEspecie[v] = new QComboBox(nota);
        cbEspecie[v]->setObjectName("cbEspecie" + n);
        cbEspecie[v]->setEditable(true);
        cbEspecie[v]->lineEdit()->setMaxLength(20);
        edtPesoBruto[v] = campoClassica(nota, qPrintable("edtPesoBruto" + n), 90);
        edtPesoLiquido[v] = campoClassica(nota, qPrintable("edtPesoLiquido" + n), 90);
        const QList<QWidget*> linhaVolume{edtMarca[v],   edtNumeroVolume[v], edtQuantidadeVolume[v],
                                          cbEspecie[v],  edtPesoBruto[v],    edtPesoLiquido[v]};
        for (int c = 0; c < linhaVolume.size(); ++c)
            volumes->addWidget(linhaVolume.at(c), v + 1, c);
        new db::FieldBinder(&dm_.QuNfEntrada, "NF_MARCA" + n, edtMarca[v]);
        new db::FieldBinder(&dm_.QuNfEntrada, "NF_NUMERO" + n, edtNumeroVolume[v]);
        new db::FieldBinder(&dm_.QuNfEntrada, "NF_QUANTIDADE" + n, edtQuantidadeVolume[v]);
        new db::FieldBinder(&dm_.QuNfEntrada, "NF_ESPESIE" + n, cbEspecie[v]);
        new db::FieldBinder(&dm_.QuNfEntrada, "NF_PESOBRUTO" + n, edtPesoBruto[v]);
        new db::FieldBinder(&dm_.QuNfEntrada, "NF_PESOLIQ" + n, edtPesoLiquido[v]);
    }
    volumes->setColumnStretch(6, 1);
    notaLayout->addLayout(volumes);

    auto* valores = new QHBoxLayout;
    edtFrete = campoClassica(nota, "edtFrete", 90);
    edtSeguro = campoClassica(nota, "edtSeguro", 90);
    edtOutras = campoClassica(nota, "edtOutras", 90);
    edtIcmsRetido = campoClassica(nota, "edtIcmsRetido", 90);
    edtPercDesconto = campoClassica(nota, "edtPercDesconto", 60);
    edtDesconto = campoClassica(nota, "edtDesconto", 90);
    edtTotal = campoClassica(nota, "edtTotal", 110);
    edtTotal->setReadOnly(true);
    const std::pair<const char*, QLineEdit*> camposValor[] = {
        {"Valor Frete", edtFrete},       {"Valor Seguro", edtSeguro}, {"Valor Outras Despesas", edtOutras},
        {"ICMS Retido", edtIcmsRetido},  {"% Desc.", edtPercDesconto}, {"Valor", edtDesconto},
        {"Total", edtTotal},
    };
    for (const auto& [rotulo, edit] : camposValor) {
        valores->addWidget(new QLabel(QString::fromUtf8(rotulo), nota));
        valores->addWidget(edit);
    }
    valores->addStretch(1);
    notaLayout->addLayout(valores);
    paginas->addTab(nota, QStringLiteral(" Nota Fiscal "));

    // " Resumo da Nota Fiscal ": the header's sums, read only.
    auto* pagResumo = new QWidget(paginas);
    auto* formResumo = new QFormLayout(pagResumo);
    const std::pair<const char*, const char*> somas[] = {
        {"NF_VLRBASEICMS", "Base ICMS"},        {"NF_VLRICMS", "Valor ICMS"},
        {"NF_VLRISENTASICMS", "Isentas ICMS"},  {"NF_VLROUTRASICMS", "Outras ICMS"},
        {"NF_VLRBASEIPI", "Base IPI"},          {"NF_VLRIPI", "Valor IPI"},
        {"NF_VLRISENTASIPI", "Isentas IPI"},    {"NF_VLROUTRASIPI", "Outras IPI"},
        {"NF_VLRSUBTOTAL", "Total dos Produtos"}, {"NF_VLRTOTALNF", "Total da Nota"},
    };
    for (const auto& [coluna, rotulo] : somas) {
        auto* v = rotuloClassica(pagResumo, coluna);
        resumo.insert(QLatin1String(coluna), v);
        formResumo->addRow(QString::fromUtf8(rotulo), v);
    }
    paginas->addTab(pagResumo, QStringLiteral(" Resumo da Nota Fiscal "));

    // "Contas a Pagar": the invoice's titles.
    auto* pagTitulos = new QWidget(paginas);
    auto* titLayout = new QVBoxLayout(pagTitulos);
    titulos_ = new db::DataSet(QStringLiteral(
        "select TI_DUPLICATA, TI_PARCELA || '/' || TI_PARCELATOTAL as PARCELA, TI_DTAEMISSAO, TI_DTAVENCIMENTO, "
        "TI_DTABAIXA, TI_VLRTITULO from FORTITULOS where NF_REGISTRO = :NF_REGISTRO order by TI_PARCELA"));
    titulos_->setParent(this);
    dbgTitulos = new ui::TKvDBGrid(pagTitulos);
    dbgTitulos->setObjectName(QStringLiteral("dbgTitulos"));
    dbgTitulos->setEditTriggers(QAbstractItemView::NoEditTriggers);
    auto* modeloTitulos = new db::DataSetModel(titulos_, dbgTitulos);
    modeloTitulos->setColumns({QStringLiteral("TI_DUPLICATA"), QStringLiteral("PARCELA"),
                               QStringLiteral("TI_DTAEMISSAO"), QStringLiteral("TI_DTAVENCIMENTO"),
                               QStringLiteral("TI_DTABAIXA"), QStringLiteral("TI_VLRTITULO")});
    const std::pair<const char*, const char*> titulosColunas[] = {
        {"TI_DUPLICATA", "Nota Fiscal"}, {"PARCELA", "Parcela"},      {"TI_DTAEMISSAO", "Emissão"},
        {"TI_DTAVENCIMENTO", "Vencimento"}, {"TI_DTABAIXA", "Baixa"}, {"TI_VLRTITULO", "Valor"},
    };
    for (const auto& [campo, titulo] : titulosColunas)
        modeloTitulos->setTitle(QLatin1String(campo), QString::fromUtf8(titulo));
    dbgTitulos->setDataSetModel(modeloTitulos);
    lblValorTitulos = rotuloClassica(pagTitulos, "lblValorTitulos");
    titLayout->addWidget(dbgTitulos, 1);
    connect(dbgTitulos, &QAbstractItemView::doubleClicked, this, &TfrmNotaEntrada::TituloClick);
    titLayout->addWidget(lblValorTitulos);
    paginas->addTab(pagTitulos, QStringLiteral("Contas a Pagar"));

    auto* baixo = new QHBoxLayout;
    BtnGravar = botaoClassica(this, "BtnGravar", QStringLiteral("&Gravar"));
    BtnCancelar = botaoClassica(this, "BtnCancelar", QStringLiteral("&Cancelar"));
    BtnSair = botaoClassica(this, "BtnSair", QStringLiteral("&Sair"));
    baixo->addStretch(1);
    for (QPushButton* b : {BtnGravar, BtnCancelar, BtnSair})
        baixo->addWidget(b);
    raiz->addLayout(baixo);

    new db::FieldBinder(&dm_.QuNfEntrada, QStringLiteral("NF_NUMERO"), edtNumero);
    new db::FieldBinder(&dm_.QuNfEntrada, QStringLiteral("NF_SERIE"), edtSerie);
    new db::FieldBinder(&dm_.QuNfEntrada, QStringLiteral("NF_ESPECIE"), edtEspecie);
    new db::FieldBinder(&dm_.QuNfEntrada, QStringLiteral("NF_CONDICAO"), edtCondicao);
    new db::FieldBinder(&dm_.QuNfEntrada, QStringLiteral("NF_EMPRESAORI"), edtEmpresaOrigem);

    connect(TBtnIncluir, &QPushButton::clicked, this, &TfrmNotaEntrada::IncluirClick);
    connect(TBtnEditar, &QPushButton::clicked, this, &TfrmNotaEntrada::EditarClick);
    connect(TBtnExcluir, &QPushButton::clicked, this, &TfrmNotaEntrada::ExcluirClick);
    connect(TBtnLocalizar, &QPushButton::clicked, this, &TfrmNotaEntrada::LocalizarClick);
    connect(sbVerLog, &QPushButton::clicked, this, &TfrmNotaEntrada::VerLogClick);
    connect(BtnGravar, &QPushButton::clicked, this, &TfrmNotaEntrada::GravarClick);
    connect(BtnCancelar, &QPushButton::clicked, this, &TfrmNotaEntrada::CancelarClick);
    connect(BtnSair, &QPushButton::clicked, this, &QWidget::close);
    connect(btnIncluirItem, &QPushButton::clicked, this, &TfrmNotaEntrada::IncluirItemClick);
    connect(btnExcluirItem, &QPushButton::clicked, this, &TfrmNotaEntrada::ExcluirItemClick);
    connect(edtParte, &QLineEdit::editingFinished, this, &TfrmNotaEntrada::ParteExit);
    connect(edtOperacao, &QLineEdit::editingFinished, this, &TfrmNotaEntrada::OperacaoExit);
    connect(edtNatureza, &QLineEdit::editingFinished, this, &TfrmNotaEntrada::NaturezaExit);
    connect(edtFormaPagto, &QLineEdit::editingFinished, this, &TfrmNotaEntrada::FormaPagtoExit);
    connect(edtTransportadora, &QLineEdit::editingFinished, this, &TfrmNotaEntrada::TransportadoraExit);
    connect(edtPedido, &QLineEdit::editingFinished, this, &TfrmNotaEntrada::PedidoExit);
    // Left through its focus: a masked edit holding no whole date finishes
    // no editing.
    edtCondicao->installEventFilter(this);
    for (QLineEdit* e : {edtFrete, edtSeguro, edtOutras, edtIcmsRetido, edtPercDesconto, edtDesconto})
        connect(e, &QLineEdit::editingFinished, this, &TfrmNotaEntrada::ValoresExit);
    connect(ckIpiNaBase, &QCheckBox::toggled, this, [this](bool marcado) {
        if (editando())
            dm_.QuNfEntrada.setValue(QStringLiteral("NF_USO_CONSUMO"),
                                     marcado ? QStringLiteral("S") : QStringLiteral("N"));
    });
    connect(rbCliente, &QRadioButton::toggled, this, [this](bool cliente) {
        if (editando())
            dm_.QuNfEntrada.setValue(QStringLiteral("NF_TIPO_CLI_FOR"),
                                     cliente ? QStringLiteral("C") : QStringLiteral("F"));
    });
    // The search buttons (and F2) of the typed codes: the chosen code goes
    // into its edit and is checked as when it is left.
    const auto pesquisa = [this](QLineEdit* campo, const char* nome, std::function<void(QString&, QString&)> buscar,
                                 void (TfrmNotaEntrada::*sair)()) {
        ui::adicionarPesquisa(campo, QLatin1String(nome), [this, campo, buscar, sair] {
            if (!editando())
                return;
            QString codigo, registro;
            buscar(codigo, registro);
            if (codigo.trimmed().isEmpty())
                return;
            campo->setText(codigo.trimmed());
            if (sair)
                (this->*sair)();
        });
    };
    const QString empresa = configuracaoEmpresa().CECODEMP;
    pesquisa(
        edtParte, "btnParte",
        [this, empresa](QString& c, QString& r) {
            if (rbCliente->isChecked()) {
                ui::PesquisaClienteReduzido(QStringLiteral("TfrmCadClient"), c, empresa, QString(), r);
            } else {
                users::loggedUser().dados().SetEmpresaFornecedor(true);
                ui::PesquisaFornecedor(QStringLiteral("TfrmCadFornecedor"), c, r);
            }
        },
        &TfrmNotaEntrada::ParteExit);
    pesquisa(
        edtOperacao, "btnOperacao",
        [empresa](QString& c, QString& r) {
            ui::PesquisaOperacaoEntrada(QStringLiteral("TfrmCadOpEntrada"), c, empresa, QString(), r);
        },
        &TfrmNotaEntrada::OperacaoExit);
    pesquisa(
        edtNatureza, "btnNatureza",
        [](QString& c, QString& r) { ui::PesquisaNaturezaOperacao(QStringLiteral("TfrmCadNfop"), c, r); },
        &TfrmNotaEntrada::NaturezaExit);
    pesquisa(
        edtFormaPagto, "btnFormaPagto",
        [](QString& c, QString& r) { ui::PesquisaFormaPagamento(QStringLiteral("TfrmCadFormaPagto"), c, r); },
        &TfrmNotaEntrada::FormaPagtoExit);
    pesquisa(
        edtTransportadora, "btnTransportadora",
        [](QString& c, QString& r) { ui::PesquisaTransportadora(QStringLiteral("TfrmCadTransportadora"), c, r); },
        &TfrmNotaEntrada::TransportadoraExit);
    pesquisa(
        edtPedido, "btnPedido",
        [empresa](QString& c, QString& r) { ui::PesquisaPedidoCompra(QString(), c, empresa, r); },
        &TfrmNotaEntrada::PedidoExit);
    pesquisa(
        edtProduto, "btnProduto",
        [empresa](QString& c, QString& r) {
            ui::PesquisaProduto(QStringLiteral("TfrmCadProdutos"), c, QStringLiteral("P"), empresa, QString(), r);
        },
        nullptr);
    ui::enterAvancaCampo(this);

    users::TConfigModulos& direitos = users::configModulos();
    direitos.NomeForm = QStringLiteral("frmNotaEntrada");
    try {
        direitos.CarregarPermissoesForm();
        incluir_ = direitos.Incluir;
        editar_ = direitos.Editar;
        excluir_ = direitos.Excluir;
        localizar_ = direitos.Localizar;
        verLog_ = direitos.VisualizaLog;
    } catch (const db::DatabaseError&) {
        // No rights can be read: every command stays off.
    }
    resize(1100, 700);
    CarregarNota(0);
}

TfrmNotaEntrada::~TfrmNotaEntrada() = default;

bool TfrmNotaEntrada::editando() const
{
    return dm_.emEdicao();
}

void TfrmNotaEntrada::CarregarNota(int registro)
{
    try {
        dm_.CarregarNota(registro);
    } catch (const std::exception& e) {
        MessageService::error(LegendaModulo(), QString::fromUtf8(e.what()));
    }
    totais_ = dm_.QuNfEntrada.isEmpty() ? TotaisCorrentesNota() : TotaisCorrentesNota::lerCabecalho(dm_.QuNfEntrada);
    // The kinds of volume already used, for both lines.
    const QStringList especies = EspeciesDeVolume();
    for (QComboBox* c : cbEspecie) {
        const QString atual = c->currentText();
        const QSignalBlocker quieto(c);
        c->clear();
        c->addItems(especies);
        c->setEditText(atual);
    }
    mostrarCabecalho();
    abrirTitulos();
    habilitar();
}

void TfrmNotaEntrada::habilitar()
{
    const bool edita = editando();
    const bool temNota = dm_.registroNota() > 0 && !edita;
    TBtnIncluir->setEnabled(!edita && incluir_);
    TBtnEditar->setEnabled(temNota && editar_);
    TBtnExcluir->setEnabled(temNota && excluir_);
    TBtnLocalizar->setEnabled(!edita && localizar_);
    BtnSair->setEnabled(!edita);
    sbVerLog->setVisible(verLog_);
    sbVerLog->setEnabled(temNota);
    BtnGravar->setEnabled(edita);
    BtnCancelar->setEnabled(edita);
    paginas->widget(0)->setEnabled(edita);
    paginas->widget(1)->setEnabled(edita);
}

void TfrmNotaEntrada::mostrarCabecalho()
{
    const db::DataSet& n = dm_.QuNfEntrada;
    const bool vazio = !n.isOpen() || n.isEmpty();
    for (QLineEdit* e : {edtParte, edtOperacao, edtNatureza, edtFormaPagto, edtTransportadora, edtEmissao,
                         edtEntrada, edtPedido})
        e->clear();
    for (QLabel* r : {lblParte, lblOperacao, lblNatureza, lblFormaPagto, lblTransportadora})
        r->clear();
    const auto valorCampo = [&n, vazio](const char* c) {
        return vazio ? QString() : valorClassica(n.field(QLatin1String(c)).asDecimal());
    };
    edtFrete->setText(valorCampo("NF_VLRFRETE"));
    edtSeguro->setText(valorCampo("NF_VLRSEGURO"));
    edtOutras->setText(valorCampo("NF_VLROUTRASDESP"));
    edtIcmsRetido->setText(valorCampo("NF_ICMSRETIDO"));
    edtDesconto->setText(valorCampo("NF_DESCONTO"));
    edtPercDesconto->setText(vazio || n.field(QStringLiteral("NF_PERCDESCONTO")).isNull()
                                 ? QString()
                                 : valorClassica(n.field(QStringLiteral("NF_PERCDESCONTO")).asDecimal()));
    if (!vazio) {
        const bool cliente = n.field(QStringLiteral("NF_TIPO_CLI_FOR")).asString().trimmed() == QLatin1String("C");
        (cliente ? rbCliente : rbFornecedor)->setChecked(true);
        if (const auto p = ParteDaNota(int(n.field(QStringLiteral("CFCODIGO")).asInteger()), cliente)) {
            edtParte->setText(p->reduzido);
            lblParte->setText(p->nome);
            documentoParte_ = p->cnpj;
        }
        const auto data = [&n](const char* c) {
            return n.field(QLatin1String(c)).asDate().toString(QStringLiteral("dd/MM/yyyy"));
        };
        edtEmissao->setText(data("NF_DTAEMISSAO"));
        edtEntrada->setText(data("NF_DTAENTRADA"));
        const std::tuple<const char*, const char*, QLineEdit*, QLabel*> codigos[] = {
            {"OPENTRADA", "OE_REGISTRO", edtOperacao, lblOperacao},
            {"NATUREZAOPE", "NO_REGISTRO", edtNatureza, lblNatureza},
            {"FORMAPAGTO", "FO_REGISTRO", edtFormaPagto, lblFormaPagto},
            {"TRANSPORTADORA", "TR_REGISTRO", edtTransportadora, lblTransportadora},
        };
        for (const auto& [tabela, coluna, edit, label] : codigos)
            if (const auto c = CodigoPorRegistro(tabela, int(n.field(QLatin1String(coluna)).asInteger()))) {
                edit->setText(c->codigo);
                label->setText(c->descricao);
            }
        ckIpiNaBase->setChecked(n.field(QStringLiteral("NF_USO_CONSUMO")).asString().trimmed() ==
                                QLatin1String("S"));
    }
    const bool origem = NaturezaComEmpresaOrigem(edtNatureza->text());
    edtEmpresaOrigem->setVisible(origem);
    lblEmpresaOrigem->setVisible(origem);
    mostrarTotais();
}

void TfrmNotaEntrada::mostrarTotais()
{
    const std::pair<const char*, const Decimal*> somas[] = {
        {"NF_VLRBASEICMS", &totais_.baseIcms},       {"NF_VLRICMS", &totais_.icms},
        {"NF_VLRISENTASICMS", &totais_.isentasIcms}, {"NF_VLROUTRASICMS", &totais_.outrasIcms},
        {"NF_VLRBASEIPI", &totais_.baseIpi},         {"NF_VLRIPI", &totais_.ipi},
        {"NF_VLRISENTASIPI", &totais_.isentasIpi},   {"NF_VLROUTRASIPI", &totais_.outrasIpi},
        {"NF_VLRSUBTOTAL", &totais_.subtotal},       {"NF_VLRTOTALNF", &totais_.total},
    };
    for (const auto& [coluna, v] : somas)
        resumo.value(QLatin1String(coluna))->setText(valorClassica(*v));
    edtTotal->setText(valorClassica(totais_.total));
    edtDesconto->setText(valorClassica(totais_.desconto));
}

void TfrmNotaEntrada::abrirTitulos()
{
    titulos_->close();
    titulos_->setParam(QStringLiteral("NF_REGISTRO"), dm_.registroNota());
    Decimal soma;
    try {
        titulos_->open();
        const int coluna = titulos_->fieldIndex(QStringLiteral("TI_VLRTITULO"));
        for (int i = 0; i < titulos_->recordCount(); ++i)
            soma += Decimal::fromString(db::Field::toText(titulos_->value(i, coluna)).isEmpty()
                                            ? QStringLiteral("0")
                                            : db::Field::toText(titulos_->value(i, coluna)));
    } catch (const std::exception& e) {
        MessageService::error(LegendaModulo(), QString::fromUtf8(e.what()));
    }
    somaTitulos_ = soma;
    lblValorTitulos->setText(QStringLiteral("Valor da Nota Fiscal: ") + valorClassica(soma));
}

void TfrmNotaEntrada::TituloClick()
{
    if (!titulos_->isOpen() || titulos_->isEmpty()) {
        MessageService::error(QStringLiteral("Supervisor"),
                              QStringLiteral("Não existem lançamentos no financeiro para esta Nota Fiscal."));
        return;
    }
    const int linha = std::clamp(dbgTitulos->currentIndex().row(), 0, titulos_->recordCount() - 1);
    finance::bank::PayableTitleShowRequest pedido;
    pedido.registro = titulos_->value(linha, titulos_->fieldIndex(QStringLiteral("TI_REGISTRO"))).toInt();
    pedido.empresa = configuracaoEmpresa().CECODEMP;
    ui::openForm(this, kPagarTit, pedido);
    CarregarNota(dm_.registroNota());
    const Decimal total = dm_.QuNfEntrada.isEmpty() ? Decimal()
                                                     : dm_.QuNfEntrada.field(QStringLiteral("NF_VLRTOTALNF")).asDecimal();
    if (!(total - somaTitulos_).rounded(2).isZero())
        MessageService::warning(QStringLiteral("Supervisor"),
                                QStringLiteral("O Valor Total das parcelas gravadas no Contas a Pagar \rnão Confere "
                                               "com o valor da ordem de compra."));
}

void TfrmNotaEntrada::IncluirClick()
{
    QVariant natureza;
    if (dm_.QuNfEntrada.isOpen() && !dm_.QuNfEntrada.isEmpty())
        natureza = dm_.QuNfEntrada.value(QStringLiteral("NO_REGISTRO"));
    try {
        dm_.Incluir(natureza);
    } catch (const std::exception& e) {
        MessageService::error(LegendaModulo(), QString::fromUtf8(e.what()));
        return;
    }
    totais_ = {};
    aliquotaEstado_ = {};
    documentoParte_.clear();
    mostrarCabecalho();
    if (const auto c = NaturezaClassicaPorRegistro(natureza.toInt())) {
        edtNatureza->setText(c->codigo);
        lblNatureza->setText(c->descricao);
    }
    const QString hoje = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    edtEmissao->setText(hoje);
    edtEntrada->setText(hoje);
    rbFornecedor->setChecked(true);
    paginas->setCurrentIndex(0);
    habilitar();
    edtNumero->setFocus();
}

void TfrmNotaEntrada::EditarClick()
{
    if (dm_.registroNota() == 0)
        return;
    dm_.Editar();
    aliquotaEstado_ = dm_.QuNfEntrada.field(QStringLiteral("NF_ALQICMS")).asDecimal();
    totais_ = TotaisCorrentesNota::lerCabecalho(dm_.QuNfEntrada);
    paginas->setCurrentIndex(0);
    habilitar();
    edtNumero->setFocus();
}

void TfrmNotaEntrada::ParteExit()
{
    if (!editando() || edtParte->text().trimmed().isEmpty())
        return;
    const bool cliente = rbCliente->isChecked();
    std::optional<ParteNotaClassica> p;
    try {
        p = cliente ? ClientePorReduzido(edtParte->text()) : FornecedorPorReduzido(edtParte->text());
    } catch (const std::exception& e) {
        MessageService::error(LegendaModulo(), QString::fromUtf8(e.what()));
        return;
    }
    db::DataSet& n = dm_.QuNfEntrada;
    if (!p) {
        lblParte->clear();
        n.setValue(QStringLiteral("CFCODIGO"), QVariant());
        return;
    }
    lblParte->setText(p->nome);
    edtParte->setText(p->reduzido);
    n.setValue(QStringLiteral("CFCODIGO"), p->registro);
    documentoParte_ = p->cnpj;
    aliquotaEstado_ = cliente ? Decimal() : AliquotaEstadoFornecedor(p->estado);
    n.setValue(QStringLiteral("NF_ALQICMS"), aliquotaEstado_);
    if (dm_.nova()) {
        if (const auto t = CodigoPorRegistro("TRANSPORTADORA", p->transportadora)) {
            n.setValue(QStringLiteral("TR_REGISTRO"), t->registro);
            edtTransportadora->setText(t->codigo);
            lblTransportadora->setText(t->descricao);
        }
        if (const auto f = CodigoPorRegistro("FORMAPAGTO", p->formaPagto)) {
            edtFormaPagto->setText(f->codigo);
            lblFormaPagto->setText(f->descricao);
        }
    }
}

void TfrmNotaEntrada::OperacaoExit()
{
    if (!editando() || edtOperacao->text().trimmed().isEmpty())
        return;
    const auto o = OperacaoClassicaPorCodigo(edtOperacao->text());
    if (!o) {
        lblOperacao->clear();
        MessageService::error(LegendaModulo(), QString::fromUtf8("Operação de entrada inválida."));
        if (!BtnCancelar->hasFocus())
            edtOperacao->setFocus();
        return;
    }
    edtOperacao->setText(o->codigo);
    lblOperacao->setText(o->descricao);
    db::DataSet& n = dm_.QuNfEntrada;
    n.setValue(QStringLiteral("OE_REGISTRO"), o->registro);
    if (dm_.nova()) {
        if (o->departamento > 0)
            n.setValue(QStringLiteral("DE_REGISTRO"), o->departamento);
        if (const auto c = NaturezaClassicaPorRegistro(o->natureza)) {
            edtNatureza->setText(c->codigo);
            NaturezaExit();
        }
    }
}

void TfrmNotaEntrada::NaturezaExit()
{
    const QString codigo = edtNatureza->text().trimmed();
    const bool origem = NaturezaComEmpresaOrigem(codigo);
    edtEmpresaOrigem->setVisible(origem);
    lblEmpresaOrigem->setVisible(origem);
    if (!editando() || codigo.isEmpty())
        return;
    if (codigo.at(0) > QLatin1Char('4')) {
        MessageService::error(kKvMarloClassica, QString::fromUtf8("Natureza de Operação inválida."));
        edtNatureza->setFocus();
        return;
    }
    const auto c = NaturezaClassicaPorCodigo(codigo);
    lblNatureza->setText(c ? c->descricao : QString());
    if (c)
        dm_.QuNfEntrada.setValue(QStringLiteral("NO_REGISTRO"), c->registro);
}

void TfrmNotaEntrada::FormaPagtoExit()
{
    if (!editando())
        return;
    const auto f = edtFormaPagto->text().trimmed().isEmpty() ? std::nullopt
                                                             : FormaPagtoPorCodigo(edtFormaPagto->text());
    lblFormaPagto->setText(f ? f->descricao : QString());
    // A new invoice's payment condition is the term's short text.
    if (f && dm_.nova() && !f->reduzida.isEmpty())
        dm_.QuNfEntrada.setValue(QStringLiteral("NF_CONDICAO"), f->reduzida);
}

bool TfrmNotaEntrada::CondicaoPedeData() const
{
    if (!edtFormaPagto->text().trimmed().isEmpty())
        return false;
    const auto operacao = CodigoPorRegistro("OPENTRADA", dm_.QuNfEntrada.value(QStringLiteral("OE_REGISTRO")).toInt());
    return operacao && OperacaoClassicaPorCodigo(operacao->codigo).value_or(CodigoNotaClassica()).integra;
}

bool TfrmNotaEntrada::eventFilter(QObject* objeto, QEvent* evento)
{
    // Entering the payment date: a date mask when the single instalment of
    // an integrating operation without a payment term falls on it.
    if (objeto == edtCondicao && evento->type() == QEvent::FocusIn) {
        edtCondicao->setInputMask(QString());
        if (editando() && CondicaoPedeData())
            edtCondicao->setInputMask(QStringLiteral("99/99/9999;_"));
    } else if (objeto == edtCondicao && evento->type() == QEvent::FocusOut) {
        CondicaoExit();
    } else if (evento->type() == QEvent::FocusIn) {
        // A volume line without a mark has nothing more to type.
        for (int v = 0; v < 2; ++v)
            if (objeto == edtNumeroVolume[v] && edtMarca[v]->text().trimmed().isEmpty())
                QMetaObject::invokeMethod(edtFrete, qOverload<>(&QWidget::setFocus), Qt::QueuedConnection);
    }
    return QWidget::eventFilter(objeto, evento);
}

void TfrmNotaEntrada::TransportadoraExit()
{
    if (!editando() || edtTransportadora->text().trimmed().isEmpty())
        return;
    const auto t = TransportadoraPorCodigo(edtTransportadora->text());
    if (!t) {
        lblTransportadora->clear();
        MessageService::warning(QStringLiteral("AVISO"), QStringLiteral("A Transportadora informada é inválida!!!"));
        edtTransportadora->setFocus();
        return;
    }
    lblTransportadora->setText(t->descricao);
    dm_.QuNfEntrada.setValue(QStringLiteral("TR_REGISTRO"), t->registro);
}

void TfrmNotaEntrada::PedidoExit()
{
    const QString numero = edtPedido->text().trimmed();
    if (!dm_.nova() || numero.isEmpty() || numero == QLatin1String("0"))
        return;
    PedidoNotaClassica p;
    try {
        p = TrazerPedidoClassico(dm_, numero);
    } catch (const std::exception& e) {
        MessageService::error(LegendaModulo(), QString::fromUtf8(e.what()));
        return;
    }
    if (p.encontrado) {
        if (const auto f = ParteDaNota(p.fornecedor, false)) {
            rbFornecedor->setChecked(true);
            edtParte->setText(f->reduzido);
            ParteExit();
        }
        if (const auto f = CodigoPorRegistro("FORMAPAGTO", p.formaPagto)) {
            edtFormaPagto->setText(f->codigo);
            lblFormaPagto->setText(f->descricao);
        }
    }
    for (const ItemNotaClassica& i : p.acrescentados) {
        totais_.limparInstantaneo();
        totais_.somarDiferenca(ValoresItemClassico::de(i));
    }
    db::DataSet& n = dm_.QuNfEntrada;
    const Decimal percentual = n.field(QStringLiteral("NF_PERCDESCONTO")).asDecimal();
    edtPercDesconto->setText(percentual == Decimal() ? QString() : valorClassica(percentual));
    totais_.desconto = n.field(QStringLiteral("NF_DESCONTO")).asDecimal();
    totais_.calcularTotal();
    totais_.escreverCabecalho(n);
    mostrarTotais();
}

void TfrmNotaEntrada::CondicaoExit()
{
    // Without a payment term, an integrating operation's single instalment
    // falls on this date: it must be one.
    if (!editando() || !CondicaoPedeData())
        return;
    if (QDate::fromString(edtCondicao->text().trimmed(), QStringLiteral("dd/MM/yyyy")).isValid())
        return;
    MessageService::error(LegendaModulo(), QString::fromUtf8("Data Inválida."));
    edtCondicao->setFocus();
}

void TfrmNotaEntrada::ValoresExit()
{
    if (!editando())
        return;
    db::DataSet& n = dm_.QuNfEntrada;
    totais_.frete = valorDigitadoClassica(edtFrete->text());
    totais_.seguro = valorDigitadoClassica(edtSeguro->text());
    totais_.outrasDespesas = valorDigitadoClassica(edtOutras->text());
    totais_.icmsRetido = valorDigitadoClassica(edtIcmsRetido->text());
    const bool comPercentual = !edtPercDesconto->text().trimmed().isEmpty();
    const Decimal percentual = valorDigitadoClassica(edtPercDesconto->text());
    if (comPercentual)
        totais_.calcularDesconto(SomarProdutos(dm_.itens()), &percentual, casasClassica());
    else
        totais_.desconto = valorDigitadoClassica(edtDesconto->text());
    totais_.calcularTotal();
    n.setValue(QStringLiteral("NF_VLRFRETE"), totais_.frete);
    n.setValue(QStringLiteral("NF_VLRSEGURO"), totais_.seguro);
    n.setValue(QStringLiteral("NF_VLROUTRASDESP"), totais_.outrasDespesas);
    n.setValue(QStringLiteral("NF_ICMSRETIDO"), totais_.icmsRetido);
    n.setValue(QStringLiteral("NF_PERCDESCONTO"), comPercentual ? QVariant::fromValue(percentual) : QVariant());
    totais_.escreverCabecalho(n);
    mostrarTotais();
}

void TfrmNotaEntrada::IncluirItemClick()
{
    if (!editando())
        return;
    const QString codigo = edtProduto->text().trimmed();
    // An item is never posted without a product.
    if (codigo.isEmpty())
        return;
    const auto limpar = [this] {
        for (QLineEdit* e : {edtProduto, edtQuantidade, edtUnitario, edtRtIpi, edtAlqIpi, edtRtIcms, edtAlqIcms})
            e->clear();
        edtProduto->setFocus();
    };
    // Yes: the value is refused and another is asked for; No: the row goes.
    const auto perguntar = [&](const QString& legenda, const QString& texto, const QString& outro,
                               QLineEdit* campo) {
        if (MessageService::question(legenda, texto) == MessageButton::Yes) {
            MessageService::information(legenda, outro);
            campo->setFocus();
        } else {
            limpar();
        }
    };
    std::optional<ProdutoItemClassico> produto;
    try {
        produto = ProdutoClassicoPorCodigo(codigo);
    } catch (const std::exception& e) {
        MessageService::error(LegendaModulo(), QString::fromUtf8(e.what()));
        return;
    }
    if (!produto) {
        perguntar(kSupervisorClassica, QStringLiteral("Produto não Encontrado. \rDeseja Continuar ?"),
                  QStringLiteral("Informe outro produto."), edtProduto);
        return;
    }
    const int casas = casasClassica();
    ItemNotaClassica item;
    item.codigo = codigo;
    item.quantidade = valorDigitadoClassica(edtQuantidade->text());
    item.valorUnitario = arredondarEntrada(valorDigitadoClassica(edtUnitario->text()), casas);
    item.aliquotaIpi = valorDigitadoClassica(edtAlqIpi->text());
    item.aliquotaIcms = valorDigitadoClassica(edtAlqIcms->text());
    AplicarProdutoItem(item, *produto, aliquotaEstado_, casas);
    if (!edtRtIpi->text().trimmed().isEmpty() || item.rtIpi.isEmpty())
        item.rtIpi = SituacaoDigitada(edtRtIpi->text(), true);
    if (item.rtIpi.size() == 3 && !SituacaoIpiExiste(item.rtIpi)) {
        perguntar(kSupervisorClassica,
                  QString::fromUtf8("Rotina de Tributação de IPI não Encontrada. \rDeseja Continuar ?"),
                  QString::fromUtf8("Informe outro código."), edtRtIpi);
        return;
    }
    item.rtIcms = SituacaoDigitada(edtRtIcms->text().trimmed().isEmpty() ? produto->situacaoIcms
                                                                         : edtRtIcms->text(),
                                   false);
    if (!item.rtIcms.isEmpty()) {
        const auto situacao = SituacaoIcms(item.rtIcms);
        if (!situacao) {
            perguntar(kKvMarloClassica,
                      QString::fromUtf8("Rotina de Tributação do ICMS não Encontrada. \rDeseja Continuar ?"),
                      QString::fromUtf8("Informe outro código."), edtRtIcms);
            return;
        }
        item.situacaoIcms = situacao->first;
        item.tipoIcms = situacao->second;
        if (item.tipoIcms == QLatin1String("2") || item.tipoIcms == QLatin1String("3"))
            item.aliquotaIcms = {};
    }
    if (!AliquotaIpiValida(item.aliquotaIpi)) {
        perguntar(kKvMarloClassica, QString::fromUtf8("Aliquota do IPI inválida. \rDeseja Continuar ?"),
                  QStringLiteral("Informe outra Aliquota."), edtAlqIpi);
        return;
    }
    const bool ipiNaBase = ckIpiNaBase->isChecked();
    CalcularSubtotalItem(item, casas);
    CalcularIpiItem(item);
    CalcularIcmsItem(item, ipiNaBase);
    CalcularImpostosItem(item, ipiNaBase);
    try {
        item.numero = dm_.NovoItem();
        escreverItemClassico(dm_.QuNfItens, item);
        dm_.QuNfItens.post();
    } catch (const std::exception& e) {
        if (dm_.QuNfItens.isEditing())
            dm_.QuNfItens.cancel();
        MessageService::error(LegendaModulo(), QString::fromUtf8(e.what()));
        return;
    }
    totais_.limparInstantaneo();
    if (!edtPercDesconto->text().trimmed().isEmpty()) {
        const Decimal percentual = valorDigitadoClassica(edtPercDesconto->text());
        totais_.calcularDesconto(SomarProdutos(dm_.itens()), &percentual, casas);
    }
    totais_.somarDiferenca(ValoresItemClassico::de(item));
    totais_.escreverCabecalho(dm_.QuNfEntrada);
    mostrarTotais();
    if (const auto series = SeriesDoItem(item.produto, item.quantidade, false); series && abrirSeries)
        abrirSeries(item.produto, dm_.marcaSeries(), *series);
    limpar();
}

void TfrmNotaEntrada::ExcluirItemClick()
{
    db::DataSet& itens = dm_.QuNfItens;
    if (!editando() || itens.isEmpty())
        return;
    const QModelIndex atual = dbgItens->currentIndex();
    if (atual.isValid())
        itens.setRecNo(atual.row() + 1);
    if (MessageService::question(LegendaModulo(), QStringLiteral("Confirma Exclusão do Item ?")) !=
        MessageButton::Yes)
        return;
    totais_.subtrairItem(ValoresItemClassico::de(lerItemClassico(itens)));
    itens.deleteRecord();
    totais_.escreverCabecalho(dm_.QuNfEntrada);
    mostrarTotais();
}

void TfrmNotaEntrada::GravarClick()
{
    if (!editando())
        return;
    ValoresExit();
    EstadoNotaClassica estado;
    estado.formaPagto = edtFormaPagto->text();
    estado.natureza = edtNatureza->text();
    estado.transportadora = edtTransportadora->text();
    estado.emissao = QDate::fromString(edtEmissao->text(), QStringLiteral("dd/MM/yyyy"));
    estado.entrada = QDate::fromString(edtEntrada->text(), QStringLiteral("dd/MM/yyyy"));
    estado.documentoParte = documentoParte_;
    InteracaoNotaClassica interacao;
    interacao.parcelas = [this](const finance::receivables::InstalmentDialogRequest& pedido) {
        return ui::openForm(this, kGerarTituloEntrada, pedido);
    };
    ResultadoNotaClassica r;
    try {
        r = GravarNotaEntradaClassica(dm_, estado, interacao);
    } catch (const std::exception& e) {
        MessageService::error(LegendaModulo(), QString::fromUtf8(e.what()));
        return;
    }
    if (!r.gravada) {
        if (!r.erro.isEmpty()) {
            if (r.aviso)
                MessageService::warning(r.legenda, r.erro);
            else
                MessageService::error(r.legenda, r.erro);
            const QHash<QString, QLineEdit*> focos{
                {QStringLiteral("CFCODIGO"), edtParte},        {QStringLiteral("FO_REGISTRO"), edtFormaPagto},
                {QStringLiteral("NF_CONDICAO"), edtCondicao},  {QStringLiteral("NO_REGISTRO"), edtNatureza},
                {QStringLiteral("NF_DTAEMISSAO"), edtEmissao}, {QStringLiteral("NF_DTAENTRADA"), edtEntrada},
            };
            if (QLineEdit* e = focos.value(r.foco))
                e->setFocus();
        }
        habilitar();
        return;
    }
    CarregarNota(0);
}

void TfrmNotaEntrada::CancelarClick()
{
    CancelarNotaEntradaClassica(dm_);
    CarregarNota(0);
}

void TfrmNotaEntrada::ExcluirClick()
{
    if (editando() || dm_.registroNota() == 0)
        return;
    if (MessageService::question(QString::fromUtf8("Orçamento"), QStringLiteral("Deseja realmente excluir este registro.")) !=
        MessageButton::Yes)
        return;
    bool excluirParcelas = false;
    if (titulos_->isOpen() && !titulos_->isEmpty())
        excluirParcelas = MessageService::question(kKvMarloClassica, QStringLiteral("Deseja Excluir as Parcelas.")) ==
                          MessageButton::Yes;
    const ResultadoNotaClassica r = ExcluirNotaEntradaClassica(dm_, excluirParcelas);
    if (!r.gravada && !r.erro.isEmpty())
        MessageService::error(r.legenda, r.erro);
    CarregarNota(r.gravada ? 0 : dm_.registroNota());
}

namespace {

// The change log of the one row `sql` reads, under the user's companies.
void verLogClassica(const QString& sql, const QVariantMap& params, const QStringList& chaves, const QString& campo,
                    const QString& titulo)
{
    try {
        ui::TKvQuery consulta(sql);
        for (auto it = params.cbegin(); it != params.cend(); ++it)
            consulta.setParam(it.key(), it.value());
        consulta.Log = true;
        consulta.PrimaryKeys = chaves;
        consulta.open();
        const users::LoggedUser::Empresas e = users::loggedUser().empresas();
        ui::VerLogCodigo(consulta, campo, titulo, QString(),
                         e.todas ? ui::CompanyScope::everyCompany() : ui::CompanyScope::only(e.codigos));
    } catch (const std::exception& ex) {
        MessageService::error(LegendaModulo(), QString::fromUtf8(ex.what()));
    }
}

}  // namespace

void TfrmNotaEntrada::VerLogClick()
{
    if (dm_.registroNota() == 0 || editando())
        return;
    verLogClassica(QStringLiteral("select * from NOTAENTRADA where NF_REGISTRO = :R"),
                   {{QStringLiteral("R"), dm_.registroNota()}}, {QStringLiteral("NF_REGISTRO")},
                   QStringLiteral("NF_NUMERO"), QString::fromUtf8("Número"));
}

void TfrmNotaEntrada::VerLogItemClick()
{
    if (dm_.registroNota() == 0 || dm_.QuNfItens.isEmpty())
        return;
    verLogClassica(QStringLiteral("select * from NOTAENTRADAITENS where NF_REGISTRO = :R and IT_NUMERO = :I"),
                   {{QStringLiteral("R"), dm_.registroNota()},
                    {QStringLiteral("I"), dm_.QuNfItens.value(QStringLiteral("IT_NUMERO"))}},
                   {QStringLiteral("NF_REGISTRO"), QStringLiteral("IT_NUMERO")}, QStringLiteral("IT_PRODUTO"),
                   QStringLiteral("Produto"));
}

void TfrmNotaEntrada::LocalizarClick()
{
    const QString registro = pesquisaNota ? pesquisaNota().trimmed() : QString();
    bool numero = false;
    const int chave = registro.toInt(&numero);
    CarregarNota(numero ? chave : 0);
}

}  // namespace kv::incoming
