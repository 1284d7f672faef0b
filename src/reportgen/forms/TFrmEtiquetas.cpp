#include "reportgen/forms/TFrmEtiquetas.h"

#include "common/ConfiguracaoEmpresa.h"
#include "platform/MessageService.h"
#include "platform/gui/ModalRunner.h"
#include "reportgen/forms/TFVisuRelXML.h"
#include "ui/forms/CampoPesquisa.h"
#include "ui/forms/ReportPrinterBox.h"
#include "ui/forms/SearchPresetRunner.h"
#include "ui/forms/TfrmListFilt.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace kv::reportgen {

namespace {

const QString kAtencaoEtiquetas = QString::fromUtf8("Atenção");

QGroupBox* opcoesEtiqueta(QWidget* pai, const char* titulo, QButtonGroup*& grupo, const QList<const char*>& textos,
                  const char* prefixo)
{
    auto* caixa = new QGroupBox(QString::fromUtf8(titulo), pai);
    auto* l = new QVBoxLayout(caixa);
    grupo = new QButtonGroup(caixa);
    for (int i = 0; i < textos.size(); ++i) {
        auto* r = new QRadioButton(QString::fromUtf8(textos[i]), caixa);
        r->setObjectName(QString::fromLatin1(prefixo) + QString::number(i));
        grupo->addButton(r, i);
        l->addWidget(r);
    }
    grupo->button(0)->setChecked(true);
    return caixa;
}

QLineEdit* campoDataEtiqueta(QWidget* pai, const char* nome)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setInputMask(QStringLiteral("00/00/0000;_"));
    e->setMaximumWidth(100);
    return e;
}

}  // namespace

TFrmEtiquetas::TFrmEtiquetas(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmEtiquetas"));
    setWindowTitle(QString::fromUtf8("Emissão de Etiqueta"));
    auto* raiz = new QVBoxLayout(this);

    auto* por = new QGroupBox(QStringLiteral("Por"), this);
    auto* lp = new QGridLayout(por);
    RbCep = new QRadioButton(QStringLiteral("CEP"), por);
    RbCep->setObjectName(QStringLiteral("RbCep"));
    RbCliente = new QRadioButton(QStringLiteral("Cliente"), por);
    RbCliente->setObjectName(QStringLiteral("RbCliente"));
    RbCep->setChecked(true);
    lp->addWidget(RbCep, 0, 0);
    lp->addWidget(RbCliente, 1, 0);
    auto* faixa = new QGroupBox(QStringLiteral("Faixa"), por);
    auto* lf = new QGridLayout(faixa);
    lf->addWidget(new QLabel(QStringLiteral("Inicial"), faixa), 0, 0);
    EdInicial = new QLineEdit(faixa);
    EdInicial->setObjectName(QStringLiteral("EdInicial"));
    lf->addWidget(EdInicial, 0, 1);
    BtPesquisa = new QToolButton(faixa);
    BtPesquisa->setObjectName(QStringLiteral("BtPesquisa"));
    BtPesquisa->setText(QStringLiteral("..."));
    lf->addWidget(BtPesquisa, 0, 2);
    LbFantasia = new QLabel(faixa);
    LbFantasia->setObjectName(QStringLiteral("LbFantasia"));
    LbFantasia->setMinimumWidth(200);
    lf->addWidget(LbFantasia, 0, 3);
    LbFinal = new QLabel(QStringLiteral("Final"), faixa);
    lf->addWidget(LbFinal, 1, 0);
    EdFinal = new QLineEdit(faixa);
    EdFinal->setObjectName(QStringLiteral("EdFinal"));
    lf->addWidget(EdFinal, 1, 1);
    lp->addWidget(faixa, 0, 1, 2, 1);
    raiz->addWidget(por);

    auto* linha = new QHBoxLayout;
    linha->addWidget(opcoesEtiqueta(this, "Situação do Cliente", GrSituacao,
                            {"Todos", "Ativo ", "Inativo", "Não Faturar", "Analise"}, "RbSituacao"));
    linha->addWidget(opcoesEtiqueta(this, "Tipo de Cadastro", GrTipo, {"Todos", "Pessoa Jurídica", "Pessoa Física"},
                            "RbTipo"));
    auto* datas = opcoesEtiqueta(this, "Datas", GrDatas,
                         {"Não filtrar", "Aniversário", "Faturamento com contrato", "Faturamento sem contrato"},
                         "RbDatas");
    GbFaixaDatas = new QGroupBox(QStringLiteral("Faixa"), datas);
    auto* ld = new QGridLayout(GbFaixaDatas);
    EdDataInicial = campoDataEtiqueta(GbFaixaDatas, "EdDataInicial");
    EdDataFinal = campoDataEtiqueta(GbFaixaDatas, "EdDataFinal");
    ld->addWidget(new QLabel(QStringLiteral("Inicial"), GbFaixaDatas), 0, 0);
    ld->addWidget(EdDataInicial, 0, 1);
    ld->addWidget(new QLabel(QStringLiteral("Final"), GbFaixaDatas), 1, 0);
    ld->addWidget(EdDataFinal, 1, 1);
    datas->layout()->addWidget(GbFaixaDatas);
    GbFaixaDatas->setEnabled(false);
    linha->addWidget(datas);
    raiz->addLayout(linha);

    FrAtividades = new ui::TfrmListFilt(this);
    FrAtividades->setObjectName(QStringLiteral("FrAtividades"));
    FrAtividades->setTipPes(ui::TTipPes::Atividade);
    FrAtividades->setTitulo(QStringLiteral("Tipo de Atividade"));
    raiz->addWidget(FrAtividades);

    Impressora = new ui::ReportPrinterBox(false, this, QStringLiteral("Propriedades"));
    CbModelo = new QComboBox(Impressora);
    CbModelo->setObjectName(QStringLiteral("CbModelo"));
    CbModelo->setMinimumWidth(260);
    for (const auto& [codigo, nome] : modelosDeEtiqueta())
        CbModelo->addItem(nome, codigo);
    CbModelo->setCurrentIndex(-1);
    if (auto* form = qobject_cast<QFormLayout*>(Impressora->layout()))
        form->insertRow(form->rowCount() - 1, QStringLiteral("Modelo da Etiqueta"), CbModelo);
    raiz->addWidget(Impressora);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    BtImprimir = new QPushButton(QStringLiteral("&Imprimir"), this);
    BtImprimir->setObjectName(QStringLiteral("BtImprimir"));
    BtSair = new QPushButton(QStringLiteral("&Sair"), this);
    BtSair->setObjectName(QStringLiteral("BtSair"));
    botoes->addWidget(BtImprimir);
    botoes->addWidget(BtSair);
    raiz->addLayout(botoes);

    Impressora->lembrarImpressora(QStringLiteral("TFrmEtiquetas"));

    for (QLineEdit* e : {EdInicial, EdFinal, EdDataInicial})
        e->installEventFilter(this);
    connect(RbCep, &QRadioButton::toggled, this, &TFrmEtiquetas::PorChanged);
    connect(BtPesquisa, &QToolButton::clicked, this, &TFrmEtiquetas::pesquisarCliente);
    connect(GrDatas, &QButtonGroup::idToggled, this,
            [this] { GbFaixaDatas->setEnabled(GrDatas->checkedId() != 0); });
    connect(BtImprimir, &QPushButton::clicked, this, &TFrmEtiquetas::ImprimirClick);
    connect(BtSair, &QPushButton::clicked, this, &QWidget::close);
    ui::enterAvancaCampo(this);
    PorChanged();
}

TFrmEtiquetas::~TFrmEtiquetas() = default;

void TFrmEtiquetas::PorChanged()
{
    const bool cep = RbCep->isChecked();
    EdInicial->clear();
    EdFinal->clear();
    LbFantasia->clear();
    const QString mascara = cep ? QStringLiteral("99999-000;_") : QString();
    EdInicial->setInputMask(mascara);
    EdFinal->setInputMask(mascara);
    EdInicial->clear();
    EdFinal->clear();
    EdFinal->setVisible(cep);
    LbFinal->setVisible(cep);
    BtPesquisa->setVisible(!cep);
    LbFantasia->setVisible(!cep);
    EdInicial->setFocus();
}

void TFrmEtiquetas::normalizarCodigo(QLineEdit* campo)
{
    campo->setText(codigoClienteEtiqueta(campo->text()));
}

bool TFrmEtiquetas::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == EdInicial && event->type() == QEvent::KeyPress && RbCliente->isChecked() &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_F2) {
        pesquisarCliente();
        return true;
    }
    if (event->type() == QEvent::FocusOut) {
        if (RbCliente->isChecked() && (watched == EdInicial || watched == EdFinal)) {
            normalizarCodigo(static_cast<QLineEdit*>(watched));
            if (watched == EdInicial && !EdInicial->text().isEmpty()) {
                const QString nome = fantasiaDoClienteEtiqueta(EdInicial->text());
                if (!nome.isEmpty())
                    LbFantasia->setText(nome);
                EdFinal->setText(EdInicial->text());
            }
        } else if (watched == EdDataInicial) {
            static const QRegularExpression digito(QStringLiteral("\\d"));
            if (!EdDataFinal->text().contains(digito))
                EdDataFinal->setText(EdDataInicial->text());
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TFrmEtiquetas::pesquisarCliente()
{
    QString codigo, registro;
    ui::PesquisaClienteReduzido(QStringLiteral("TfrmCadClient"), codigo, configuracaoEmpresa().CECODEMP, {}, registro);
    if (codigo.trimmed().isEmpty())
        return;
    EdInicial->setText(codigoClienteEtiqueta(codigo));
    EdFinal->setText(EdInicial->text());
    LbFantasia->setText(fantasiaDoClienteEtiqueta(EdInicial->text()));
}

EscolhaEtiquetas TFrmEtiquetas::escolha() const
{
    EscolhaEtiquetas e;
    e.empresa = configuracaoEmpresa().CECODEMP;
    e.porCep = RbCep->isChecked();
    // A postal code keeps its digits only.
    const auto texto = [&](const QLineEdit* ed) {
        QString t = ed->text();
        return e.porCep ? t.remove(QLatin1Char('-')).trimmed() : t.trimmed();
    };
    e.inicial = texto(EdInicial);
    e.final = texto(EdFinal);
    static const char* const situacoes[] = {"", "A", "I", "B", "N"};
    e.situacao = QLatin1String(situacoes[std::max(0, GrSituacao->checkedId())]);
    static const char* const tipos[] = {"", "1", "2"};
    e.tipoCadastro = QLatin1String(tipos[std::max(0, GrTipo->checkedId())]);
    e.datas = EscolhaEtiquetas::Datas(std::max(0, GrDatas->checkedId()));
    e.dataInicial = EdDataInicial->text();
    e.dataFinal = EdDataFinal->text();
    e.atividades = FrAtividades->codigos();
    return e;
}

void TFrmEtiquetas::ImprimirClick()
{
    if (CbModelo->currentIndex() < 0) {
        MessageService::error(kAtencaoEtiquetas, QStringLiteral("Selecione um modelo de etiqueta !"));
        CbModelo->setFocus();
        return;
    }
    const FiltroEtiquetas filtro = montarFiltroEtiquetas(escolha());
    if (!filtro.erro.isEmpty()) {
        MessageService::error(kAtencaoEtiquetas, filtro.erro);
        return;
    }
    TFVisuRelXML visualizador(this);
    if (!visualizador.AbrirRelatorio(CbModelo->currentData().toInt(), filtro.texto, filtro.valores)) {
        MessageService::error(kAtencaoEtiquetas, QString::fromUtf8("Não foi possivel abrir o relatório !"));
        return;
    }
    // The printer chosen here serves this print only.
    visualizador.impressora().setPrinterName(Impressora->CBprinter->currentText());
    if (prepararVisualizador)
        prepararVisualizador(visualizador);
    if (Impressora->CBPreview->isChecked())
        ModalRunner::exec(visualizador);
    else
        visualizador.ImprimeClick();
}

}  // namespace kv::reportgen
