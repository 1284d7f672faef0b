#include "finance/bank/forms/TFRMCancelaCopiaCheque.h"

#include "common/MessageBoxes.h"
#include "common/TConfigurarImpressora.h"
#include "db/DatabaseError.h"
#include "finance/bank/ChequeCopies.h"
#include "finance/bank/ChequeRefusal.h"
#include "finance/bank/forms/ChequeWindowShared.h"
#include "finance/bank/forms/FormShared.h"
#include "platform/MessageService.h"
#include "ui/TImprime.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

namespace kv::finance::bank {

namespace {

using comum::kFormatoData;
using comum::kKvMarlo;
// A settled title's row.
const QColor kAzulClaro = QColor::fromRgb(0xC2, 0xF4, 0xFE);

QTableWidget* gradeCopias(QWidget* pai, const char* nome, const QStringList& colunas)
{
    auto* g = new QTableWidget(pai);
    g->setObjectName(QString::fromLatin1(nome));
    g->setColumnCount(int(colunas.size()));
    g->setHorizontalHeaderLabels(colunas);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->verticalHeader()->hide();
    g->horizontalHeader()->setStretchLastSection(true);
    return g;
}

QString textoData(const QDate& d)
{
    return d.isValid() ? d.toString(kFormatoData) : QString();
}

}  // namespace

TFRMCancelaCopiaCheque::TFRMCancelaCopiaCheque(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FRMCancelaCopiaCheque"));
    setWindowTitle(QStringLiteral("Cópia de Cheques"));
    auto* raiz = new QVBoxLayout(this);
    auto* filtros = new QHBoxLayout;
    auto* cheque = new QGroupBox(QStringLiteral("Cheque"), this);
    auto* lc = new QGridLayout(cheque);
    lc->addWidget(new QLabel(QStringLiteral("Inicial"), cheque), 0, 0);
    lc->addWidget(new QLabel(QStringLiteral("Final"), cheque), 0, 1);
    MaInicial = campoDigitos(cheque, 8);
    MaInicial->setObjectName(QStringLiteral("MaInicial"));
    MaFinal = campoDigitos(cheque, 8);
    MaFinal->setObjectName(QStringLiteral("MaFinal"));
    lc->addWidget(MaInicial, 1, 0);
    lc->addWidget(MaFinal, 1, 1);
    filtros->addWidget(cheque);
    auto* datas = new QGroupBox(QStringLiteral(" Intervalo de Datas "), this);
    auto* ld = new QGridLayout(datas);
    ld->addWidget(new QLabel(QStringLiteral("Inicial"), datas), 0, 0);
    ld->addWidget(new QLabel(QStringLiteral("Final"), datas), 0, 1);
    MaDataI = campoDeData(datas);
    MaDataI->setObjectName(QStringLiteral("MaDataI"));
    MaDataF = campoDeData(datas);
    MaDataF->setObjectName(QStringLiteral("MaDataF"));
    ld->addWidget(MaDataI, 1, 0);
    ld->addWidget(MaDataF, 1, 1);
    filtros->addWidget(datas);
    auto* opcoes = new QVBoxLayout;
    ChBoVisualiza = new QCheckBox(QStringLiteral("Visualizar Impressão"), this);
    ChBoVisualiza->setObjectName(QStringLiteral("ChBoVisualiza"));
    ChBoVisualiza->setChecked(true);
    opcoes->addWidget(ChBoVisualiza);
    auto* vias = new QHBoxLayout;
    vias->addWidget(new QLabel(QStringLiteral("Vias:"), this));
    SpEdVias = new QSpinBox(this);
    SpEdVias->setObjectName(QStringLiteral("SpEdVias"));
    SpEdVias->setRange(1, 99);
    SpEdVias->setValue(1);
    vias->addWidget(SpEdVias);
    vias->addStretch();
    opcoes->addLayout(vias);
    filtros->addLayout(opcoes);
    filtros->addStretch();
    raiz->addLayout(filtros);

    DBGrid1 = gradeCopias(this, "DBGrid1",
                          {QStringLiteral("Nº Cheque"), QStringLiteral("Data"), QStringLiteral("Portador"),
                           QStringLiteral("Conta"), QStringLiteral("Banco")});
    DBGrid1->setColumnWidth(0, 80);
    DBGrid1->setColumnWidth(1, 85);
    DBGrid1->setColumnWidth(2, 260);
    DBGrid1->setColumnWidth(3, 110);
    raiz->addWidget(DBGrid1, 1);
    DBGrid2 = gradeCopias(this, "DBGrid2",
                          {QStringLiteral("Fantasia"), QStringLiteral("Documento"), QStringLiteral("Emissão"),
                           QStringLiteral("Vencimento"), QStringLiteral("Pagamento"),
                           QStringLiteral("Valor Final"), QStringLiteral("Tipo"), QStringLiteral("Cheque"),
                           QStringLiteral("Conta"), QStringLiteral("Observacao")});
    const QList<int> larguras{140, 90, 80, 80, 80, 100, 50, 65, 50};
    for (int c = 0; c < larguras.size(); ++c)
        DBGrid2->setColumnWidth(c, larguras.at(c));
    raiz->addWidget(DBGrid2, 1);
    LbValor = new QLabel(ChequeCopyList::rotuloValor({}), this);
    LbValor->setObjectName(QStringLiteral("LbValor"));
    LbValor->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    raiz->addWidget(LbValor, 0, Qt::AlignRight);

    auto* botoes = new QHBoxLayout;
    BtnLocalizar = new QPushButton(QStringLiteral("&Localizar"), this);
    Office97Button2 = new QPushButton(QStringLiteral("&Imprimir"), this);
    Office97Button3 = new QPushButton(QStringLiteral("&Excluir"), this);
    Office97Button1 = new QPushButton(QStringLiteral("&Sair"), this);
    botoes->addStretch();
    for (QPushButton* b : {BtnLocalizar, Office97Button2, Office97Button3, Office97Button1}) {
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }
    raiz->addLayout(botoes);
    resize(900, 560);

    connect(BtnLocalizar, &QPushButton::clicked, this, &TFRMCancelaCopiaCheque::BtnLocalizarClick);
    connect(DBGrid1, &QTableWidget::currentCellChanged, this, &TFRMCancelaCopiaCheque::quChequesAfterScroll);
    connect(Office97Button2, &QPushButton::clicked, this, &TFRMCancelaCopiaCheque::Office97Button2Click);
    connect(Office97Button3, &QPushButton::clicked, this, &TFRMCancelaCopiaCheque::Office97Button3Click);
    connect(Office97Button1, &QPushButton::clicked, this, &QDialog::reject);
}

TFRMCancelaCopiaCheque::~TFRMCancelaCopiaCheque()
{
    // A field losing the focus while the window goes must not run its exit.
    soltarCampos(this);
}

int TFRMCancelaCopiaCheque::copiaAtual() const
{
    const int i = DBGrid1->currentRow();
    return i >= 0 && i < cheques_.size() ? cheques_.at(i).registro : 0;
}

void TFRMCancelaCopiaCheque::BtnLocalizarClick()
{
    ChequeCopyList::Filtro f;
    f.inicial = MaInicial->text();
    f.final = MaFinal->text();
    f.inicio = dataDoCampo(MaDataI);
    f.fim = dataDoCampo(MaDataF);
    try {
        cheques_ = ChequeCopyList::localizar(f);
    } catch (const ChequeRefusal& r) {
        Aviso(r.mensagem());
        (f.inicio.isValid() ? MaDataF : MaDataI)->setFocus();
        return;
    } catch (const db::DatabaseError& e) {
        MessageService::error(kKvMarlo, QStringLiteral("Ocorreu o seguinte erro:\r") + e.message());
        return;
    }
    const QSignalBlocker bloqueio(DBGrid1);
    DBGrid1->clearContents();
    DBGrid1->setRowCount(int(cheques_.size()));
    for (int i = 0; i < cheques_.size(); ++i) {
        const ChequeCopyList::Linha& l = cheques_.at(i);
        const QStringList textos{l.numero, textoData(l.data), l.portador, l.conta, l.banco};
        for (int c = 0; c < textos.size(); ++c)
            DBGrid1->setItem(i, c, new QTableWidgetItem(textos.at(c)));
    }
    if (!cheques_.isEmpty())
        DBGrid1->setCurrentCell(0, 0);
    quChequesAfterScroll();
}

void TFRMCancelaCopiaCheque::quChequesAfterScroll()
{
    const int copia = copiaAtual();
    try {
        titulos_ = copia > 0 ? ChequeCopyList::titulos(copia) : QList<ChequeCopyList::Titulo>();
    } catch (const db::DatabaseError& e) {
        titulos_.clear();
        MessageService::error(kKvMarlo, QStringLiteral("Ocorreu o seguinte erro:\r") + e.message());
    }
    DBGrid2->clearContents();
    DBGrid2->setRowCount(int(titulos_.size()));
    const QFont fixa = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    for (int i = 0; i < titulos_.size(); ++i) {
        const ChequeCopyList::Titulo& t = titulos_.at(i);
        const QStringList textos{t.fantasia,
                                 t.documento,
                                 textoData(t.emissao),
                                 textoData(t.vencimento),
                                 textoData(t.pagamento),
                                 t.valorFinal,
                                 t.tipo,
                                 t.cheque,
                                 t.conta,
                                 t.observacao};
        for (int c = 0; c < textos.size(); ++c) {
            auto* item = new QTableWidgetItem(textos.at(c));
            if (c == 1)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (c == 5)
                item->setFont(fixa);
            item->setBackground(t.baixado ? kAzulClaro : QColor(Qt::white));
            item->setForeground(QColor(Qt::black));
            DBGrid2->setItem(i, c, item);
        }
    }
    LbValor->setText(ChequeCopyList::rotuloValor(titulos_));
}

bool TFRMCancelaCopiaCheque::Office97Button2Click()
{
    const int copia = copiaAtual();
    if (copia <= 0)
        return false;
    ui::TImprime saida;
    TConfigurarImpressora configuracao;
    configuracao.Carregar();
    // Straight to the printer for a matrix printer (or none, which refuses);
    // the preview otherwise.
    saida.SaidaImpressao = !ChBoVisualiza->isChecked() && paraAImpressora(configuracao)
                               ? ui::TSaidaImpressao::siImpressora
                               : ui::TSaidaImpressao::siTela;
    try {
        return ChequeCopies::imprimirCopia(saida, copia, SpEdVias->value());
    } catch (const ui::ImpressaoError& e) {
        MessageService::error(kKvMarlo, e.message());
        return false;
    } catch (const db::DatabaseError& e) {
        MessageService::error(kKvMarlo, QStringLiteral("Ocorreu o seguinte erro:\r") + e.message());
        return false;
    }
}

void TFRMCancelaCopiaCheque::Office97Button3Click()
{
    const int copia = copiaAtual();
    if (copia <= 0)
        return;
    for (const ChequeCopyList::Titulo& t : titulos_)
        if (t.baixado) {
            MessageService::warning(kKvMarlo,
                                    QStringLiteral("Não é possível excluir esta cópia de cheque pois "
                                                   "existem\rtítulos baixados com este cheque."));
            return;
        }
    if (MessageService::question(kKvMarlo, QStringLiteral("Deseja excluir esta cópia de cheque?")) !=
        MessageButton::Yes)
        return;
    try {
        ChequeCopyList::excluir(copia);
    } catch (const ChequeRefusal& r) {
        MessageService::warning(kKvMarlo, r.mensagem());
        return;
    } catch (const db::DatabaseError& e) {
        MessageService::error(kKvMarlo, QStringLiteral("Ocorreu o seguinte erro.\r") + e.message());
        return;
    }
    // The list shows what is left.
    BtnLocalizarClick();
}

}  // namespace kv::finance::bank
