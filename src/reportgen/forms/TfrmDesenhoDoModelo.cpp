/*
 * Lets the user draw a report model: bands stacked in a graphics scene, items inside them, and a
 * panel with the selection's properties. modelo_ holds the measures in millimetres; the scene
 * shows them scaled by kEscala. A drag goes through itemMovido to modelo_ and the panel; a panel
 * edit goes through the painel...Mudou methods to modelo_ and the scene. banda_ and item_ hold the
 * selection, -1 for none. carregando_ and ajustando_ keep the two directions from echoing. Adding
 * or removing bands or items must end in montarCena, as scene items keep plain indices.
 */
#include "reportgen/forms/TfrmDesenhoDoModelo.h"

#include "common/IniRoutines.h"
#include "platform/AppPaths.h"
#include "platform/MessageService.h"
#include "users/LoggedUser.h"

#include <QBuffer>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileDialog>
#include <QFontComboBox>
#include <QFormLayout>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsView>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStyleOptionGraphicsItem>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace kv::reportgen {

namespace {

constexpr double kFaixaDoNome = 18;  // scene units above each band, with its name
constexpr double kAlca = 8;          // the resize handle's side
constexpr double kMinimoMm = 1;      // the smallest item

// Indexed by BandaDoDesenho::Tipo, and the index chosen in cbNovaBanda is cast back to that type,
// so the order must follow the enum.
const char* const kNomesDasBandasNoDesenho[] = {"Título",           "Cabeçalho de página", "Cabeçalho de coluna",
                                                "Cabeçalho de grupo", "Detalhe",           "Rodapé de grupo",
                                                "Resumo",             "Rodapé de página"};
// Indexed by ItemDoDesenho::Tipo in the panel, and each button's position is cast back to that
// type, so this order is tied to the enum as well.
const char* const kNomesDosItensNoDesenho[] = {"Rótulo", "Campo", "Página", "Data", "Linha", "Caixa", "Figura"};

// Goes to the nearest grid line, up or down. With a grid of 1 mm, 3.6 would give 4, where gradeAte
// would give 3; that is why sizes and positions use this one and their upper limits use gradeAte.
double naGrade(double mm)
{
    return std::round(mm / TfrmDesenhoDoModelo::kGrade) * TfrmDesenhoDoModelo::kGrade;
}

// The last grid line at or before `mm`: an item snapped there stays inside.
double gradeAte(double mm)
{
    // The small addend absorbs floating-point error: 0.3 / 0.1 comes out as 2.9999999999999996 and
    // would otherwise floor to 2, a whole step short.
    return std::floor(mm / TfrmDesenhoDoModelo::kGrade + 1e-9) * TfrmDesenhoDoModelo::kGrade;
}

// The panel shows tenths of a millimetre, so a stored 12.34 appears as 12.3. The lower limit is 0
// unless the caller raises it.
QDoubleSpinBox* caixaDeMm(QWidget* pai, double maximo, const char* nome)
{
    auto* s = new QDoubleSpinBox(pai);
    s->setObjectName(QLatin1String(nome));
    s->setRange(0, maximo);
    s->setDecimals(1);
    s->setSuffix(QStringLiteral(" mm"));
    return s;
}

QString arquivoDaJanela()
{
    return homeFolder() + QStringLiteral("/KvDesenho.ini");
}

// One key per user in a shared file: user 7 reads and writes "Janela7", so users do not move each
// other's window.
QString chaveDaJanela()
{
    return QStringLiteral("Janela") + QString::number(users::loggedUser().id());
}

}  // namespace

class ItemNaCena;

namespace {

// The handle at an item's bottom-right corner: dragging it resizes the item.
class AlcaNaCena : public QGraphicsRectItem {
public:
    AlcaNaCena(ItemNaCena* dono);

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    ItemNaCena* dono_;
};

}  // namespace

// A band's area: clicking it selects the band; its items are its children.
class BandaNaCena : public QGraphicsRectItem {
public:
    // indice is the band's place in modelo_.bandas when the scene was built. Nothing updates it,
    // so inserting or removing a band calls for a new scene.
    BandaNaCena(TfrmDesenhoDoModelo& d, int indice, const QRectF& r) : QGraphicsRectItem(r), d_(d), indice_(indice)
    {
        setFlag(ItemIsSelectable);
        setBrush(Qt::white);
        // With a pen of width 0, boundingRect equals the rectangle itself. ItemNaCena takes its
        // limits from it, and a wider pen would let items reach past the band by half the pen.
        setPen(QPen(Qt::gray, 0));
    }
    int indice() const { return indice_; }

private:
    TfrmDesenhoDoModelo& d_;
    int indice_;
};

// An item of a band: dragged on the grid, kept inside its band.
class ItemNaCena : public QGraphicsRectItem {
public:
    ItemNaCena(TfrmDesenhoDoModelo& d, int banda, int item, const ItemDoDesenho& it, QGraphicsItem* pai)
        : QGraphicsRectItem(pai), d_(d), banda_(banda), item_(item), it_(it)
    {
        // Without ItemSendsGeometryChanges, Qt would not report position changes to itemChange,
        // and dragging would neither snap nor reach the model.
        setFlags(ItemIsMovable | ItemIsSelectable | ItemSendsGeometryChanges);
        // The handle must exist before mostrar, which positions it.
        alca_ = new AlcaNaCena(this);
        mostrar(it);
    }

    QGraphicsRectItem* alca() const { return alca_; }
    int banda() const { return banda_; }
    int item() const { return item_; }

    // Carries an item from the model to the scene. ajustando_ is on while the rectangle, the
    // position and the handle change, so none of this is snapped again or reported to the dialog
    // as a drag by the user.
    void mostrar(const ItemDoDesenho& it)
    {
        it_ = it;
        ajustando_ = true;
        const QRectF a = it.area;
        setRect(0, 0, a.width() * TfrmDesenhoDoModelo::kEscala, a.height() * TfrmDesenhoDoModelo::kEscala);
        setPos(a.x() * TfrmDesenhoDoModelo::kEscala, a.y() * TfrmDesenhoDoModelo::kEscala);
        alca_->setPos(rect().width() - kAlca, rect().height() - kAlca);
        ajustando_ = false;
        update();
    }

    // The handle was dragged to `p` (item coordinates): the item's new size.
    QPointF alcaMovida(const QPointF& p)
    {
        // Item positions are relative to the band, so the space left for the size is the band's
        // extent minus the item's own position.
        const QRectF banda = parentItem()->boundingRect();
        const double maxW = (banda.width() - pos().x()) / TfrmDesenhoDoModelo::kEscala;
        const double maxH = (banda.height() - pos().y()) / TfrmDesenhoDoModelo::kEscala;
        // p is the handle's top-left corner, so kAlca is added to reach the corner that sets the
        // size. The result is at least kMinimoMm and at most the last grid line within the band.
        // The inner std::max keeps the upper bound from dropping below the lower one, which
        // std::clamp requires.
        const double w = std::clamp(naGrade((p.x() + kAlca) / TfrmDesenhoDoModelo::kEscala), kMinimoMm,
                                    std::max(kMinimoMm, gradeAte(maxW)));
        const double h = std::clamp(naGrade((p.y() + kAlca) / TfrmDesenhoDoModelo::kEscala), kMinimoMm,
                                    std::max(kMinimoMm, gradeAte(maxH)));
        // When mostrar is placing the handle, only the returned position is used. In a real drag
        // the item takes the new size and reports it, which updates the model and the panel.
        if (!ajustando_) {
            QRectF area = it_.area;
            area.setSize(QSizeF(w, h));
            it_.area = area;
            setRect(0, 0, w * TfrmDesenhoDoModelo::kEscala, h * TfrmDesenhoDoModelo::kEscala);
            d_.itemMovido(banda_, item_, area);
        }
        // Back from the new size to the handle's top-left, so the handle jumps with the snapped
        // corner instead of following the mouse freely.
        return QPointF(w * TfrmDesenhoDoModelo::kEscala - kAlca, h * TfrmDesenhoDoModelo::kEscala - kAlca);
    }

protected:
    // Works in two steps. Before a move, the proposed position is replaced by the one returned
    // here; after it, the position finally taken is turned into millimetres and reported through
    // itemMovido.
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override
    {
        if (change == ItemPositionChange && parentItem() && !ajustando_) {
            // Snapped to the grid and kept inside the band.
            const QRectF banda = parentItem()->boundingRect();
            const QPointF p = value.toPointF();
            // An item larger than its band would make this negative; 0 then holds it at the band's
            // edge and keeps the clamp's bounds in order.
            const double maxX = std::max(0.0, (banda.width() - rect().width()) / TfrmDesenhoDoModelo::kEscala);
            const double maxY = std::max(0.0, (banda.height() - rect().height()) / TfrmDesenhoDoModelo::kEscala);
            const double x = std::clamp(naGrade(p.x() / TfrmDesenhoDoModelo::kEscala), 0.0, gradeAte(maxX));
            const double y = std::clamp(naGrade(p.y() / TfrmDesenhoDoModelo::kEscala), 0.0, gradeAte(maxY));
            return QPointF(x * TfrmDesenhoDoModelo::kEscala, y * TfrmDesenhoDoModelo::kEscala);
        }
        if (change == ItemPositionHasChanged && !ajustando_) {
            QRectF area = it_.area;
            area.moveTopLeft(value.toPointF() / TfrmDesenhoDoModelo::kEscala);
            it_.area = area;
            d_.itemMovido(banda_, item_, area);
        }
        return QGraphicsRectItem::itemChange(change, value);
    }

    // Draws from it_, the item's own copy, so a change in the model shows only after mostrar or a
    // new scene. The kinds without a case of their own are the ones made of text.
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        using T = ItemDoDesenho::Tipo;
        const QRectF r = rect();
        p->save();
        switch (it_.tipo) {
        case T::Linha:
            p->setPen(QPen(Qt::black, 0));
            // Drawn from corner to corner, so the item's height decides the slope of the line.
            p->drawLine(r.topLeft(), r.bottomRight());
            break;
        case T::Caixa:
            p->setPen(QPen(Qt::black, 0));
            p->drawRect(r);
            break;
        case T::Figura: {
            const QImage img = QImage::fromData(it_.figura);
            // Empty or undecodable image data gives a null image, and the word marks the place
            // instead.
            if (img.isNull())
                p->drawText(r, Qt::AlignCenter, QStringLiteral("Figura"));
            else
                p->drawImage(r, img);
            break;
        }
        default: {
            QFont f(it_.fonte);
            // Points shown at the scene's scale (1 pt = 0,3528 mm).
            f.setPixelSize(std::max(1, int(it_.tamanho * 0.3528 * TfrmDesenhoDoModelo::kEscala)));
            f.setBold(it_.negrito);
            f.setItalic(it_.italico);
            p->setFont(f);
            QString texto = it_.texto;
            // The fixed text comes first and the variable part follows in brackets: text "Total: "
            // with field VALOR shows as "Total: [VALOR]". A plain label shows its text alone.
            if (it_.tipo == T::Campo)
                texto += QLatin1Char('[') + it_.campo + QLatin1Char(']');
            else if (it_.tipo == T::Pagina)
                texto += QStringLiteral("[Página]");
            else if (it_.tipo == T::Data)
                texto += QStringLiteral("[Data]");
            const Qt::Alignment a = it_.alinhamento == ItemDoDesenho::Alinhamento::Direita  ? Qt::AlignRight
                                    : it_.alinhamento == ItemDoDesenho::Alinhamento::Centro ? Qt::AlignHCenter
                                                                                             : Qt::AlignLeft;
            p->drawText(r, a | Qt::AlignVCenter, texto);
            break;
        }
        }
        // The dashed frame is drawn last, over the content, so that even an empty item can be
        // seen; blue marks the selected one.
        p->setPen(QPen(isSelected() ? Qt::blue : Qt::lightGray, 0, Qt::DashLine));
        p->setBrush(Qt::NoBrush);
        p->drawRect(r);
        p->restore();
    }

private:
    TfrmDesenhoDoModelo& d_;
    int banda_;
    int item_;
    ItemDoDesenho it_;
    QGraphicsRectItem* alca_ = nullptr;
    bool ajustando_ = false;
};

namespace {

// As a child of the item, the handle moves along with it and its position is in item coordinates,
// as alcaMovida expects. It is not selectable, so cenaSelecionou does not meet it.
AlcaNaCena::AlcaNaCena(ItemNaCena* dono) : QGraphicsRectItem(0, 0, kAlca, kAlca, dono), dono_(dono)
{
    setBrush(Qt::darkBlue);
    setPen(Qt::NoPen);
    setFlags(ItemIsMovable | ItemSendsGeometryChanges);
    setCursor(Qt::SizeFDiagCursor);
}

// Defined after ItemNaCena, whose complete type is needed for the call. What alcaMovida returns
// becomes the handle's position, so the owner decides how far the handle can go.
QVariant AlcaNaCena::itemChange(GraphicsItemChange change, const QVariant& value)
{
    if (change == ItemPositionChange)
        return dono_->alcaMovida(value.toPointF());
    return QGraphicsRectItem::itemChange(change, value);
}

}  // namespace

// Group bands carry their field, as in "Detalhe" against "Cabeçalho de grupo: CLIENTE", which
// tells nested groups apart in the scene.
QString TfrmDesenhoDoModelo::nomeDaBanda(const BandaDoDesenho& b)
{
    QString nome = QString::fromUtf8(kNomesDasBandasNoDesenho[int(b.tipo)]);
    if (b.tipo == BandaDoDesenho::Tipo::CabecalhoGrupo || b.tipo == BandaDoDesenho::Tipo::RodapeGrupo)
        nome += QStringLiteral(": ") + b.campoDoGrupo;
    return nome;
}

// Edits go to modelo_, the dialog's own copy, and the save and cancel buttons merely accept or
// reject. The build order counts: widgets are filled, then connected, then the scene is built,
// then the window is measured, and the panel is loaded at the end.
TfrmDesenhoDoModelo::TfrmDesenhoDoModelo(const ModeloDeDesenho& modelo, const QStringList& campos,
                                         const QString& titulo, QWidget* parent)
    : QDialog(parent), modelo_(modelo), campos_(campos)
{
    setObjectName(QStringLiteral("frmDesenhoDoModelo"));
    setWindowTitle(QStringLiteral("Desenho do modelo - ") + titulo);
    auto* raiz = new QVBoxLayout(this);

    auto* ferramentas = new QHBoxLayout;
    cbNovaBanda = new QComboBox(this);
    cbNovaBanda->setObjectName(QStringLiteral("cbNovaBanda"));
    for (const char* n : kNomesDasBandasNoDesenho)
        cbNovaBanda->addItem(QString::fromUtf8(n));
    cbNovaBanda->setCurrentIndex(int(BandaDoDesenho::Tipo::Detalhe));
    btnIncluirBanda = new QPushButton(QStringLiteral("Incluir &banda"), this);
    btnIncluirBanda->setObjectName(QStringLiteral("btnIncluirBanda"));
    ferramentas->addWidget(cbNovaBanda);
    ferramentas->addWidget(btnIncluirBanda);
    ferramentas->addSpacing(16);
    for (int t = 0; t < int(std::size(kNomesDosItensNoDesenho)); ++t) {
        auto* b = new QPushButton(QString::fromUtf8(kNomesDosItensNoDesenho[t]), this);
        b->setObjectName(QStringLiteral("btnItem%1").arg(t));
        // t is captured by value, so each button keeps the kind it was made for.
        connect(b, &QPushButton::clicked, this, [this, t] { incluirItem(ItemDoDesenho::Tipo(t)); });
        botoesDeItem << b;
        ferramentas->addWidget(b);
    }
    ferramentas->addSpacing(16);
    btnExcluir = new QPushButton(QStringLiteral("E&xcluir"), this);
    btnExcluir->setObjectName(QStringLiteral("btnExcluir"));
    ferramentas->addWidget(btnExcluir);
    ferramentas->addStretch();
    raiz->addLayout(ferramentas);

    auto* meio = new QHBoxLayout;
    cena = new QGraphicsScene(this);
    vista = new QGraphicsView(cena, this);
    vista->setObjectName(QStringLiteral("vwDesenho"));
    vista->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    vista->setBackgroundBrush(QColor(0xd8, 0xd8, 0xd8));
    meio->addWidget(vista, 1);

    auto* painel = new QWidget(this);
    auto* pv = new QVBoxLayout(painel);
    pv->setContentsMargins(0, 0, 0, 0);
    gbItem = new QGroupBox(QStringLiteral("Item"), painel);
    auto* fi = new QFormLayout(gbItem);
    lbTipo = new QLabel(gbItem);
    edTexto = new QLineEdit(gbItem);
    edTexto->setObjectName(QStringLiteral("edTexto"));
    cbCampo = new QComboBox(gbItem);
    cbCampo->setObjectName(QStringLiteral("cbCampo"));
    cbCampo->addItems(campos_);
    edMascara = new QLineEdit(gbItem);
    edMascara->setObjectName(QStringLiteral("edMascara"));
    cbFonte = new QFontComboBox(gbItem);
    cbFonte->setObjectName(QStringLiteral("cbFonte"));
    seTamanho = new QDoubleSpinBox(gbItem);
    seTamanho->setObjectName(QStringLiteral("seTamanho"));
    seTamanho->setRange(4, 72);
    seTamanho->setDecimals(1);
    ckNegrito = new QCheckBox(QStringLiteral("Negrito"), gbItem);
    ckNegrito->setObjectName(QStringLiteral("ckNegrito"));
    ckItalico = new QCheckBox(QStringLiteral("Itálico"), gbItem);
    ckItalico->setObjectName(QStringLiteral("ckItalico"));
    cbAlinhamento = new QComboBox(gbItem);
    cbAlinhamento->setObjectName(QStringLiteral("cbAlinhamento"));
    cbAlinhamento->addItems({QStringLiteral("Esquerda"), QStringLiteral("Centro"), QStringLiteral("Direita")});
    seX = caixaDeMm(gbItem, 1000, "seX");
    seY = caixaDeMm(gbItem, 1000, "seY");
    seLargura = caixaDeMm(gbItem, 1000, "seLargura");
    seAltura = caixaDeMm(gbItem, 1000, "seAltura");
    btnFigura = new QPushButton(QStringLiteral("Figura..."), gbItem);
    btnFigura->setObjectName(QStringLiteral("btnFigura"));
    fi->addRow(QStringLiteral("Tipo:"), lbTipo);
    fi->addRow(QStringLiteral("Texto:"), edTexto);
    fi->addRow(QStringLiteral("Campo:"), cbCampo);
    fi->addRow(QStringLiteral("Máscara:"), edMascara);
    fi->addRow(QStringLiteral("Fonte:"), cbFonte);
    fi->addRow(QStringLiteral("Tamanho:"), seTamanho);
    auto* estilo = new QHBoxLayout;
    estilo->addWidget(ckNegrito);
    estilo->addWidget(ckItalico);
    fi->addRow(QString(), estilo);
    fi->addRow(QStringLiteral("Alinhamento:"), cbAlinhamento);
    fi->addRow(QStringLiteral("Esquerda:"), seX);
    fi->addRow(QStringLiteral("Topo:"), seY);
    fi->addRow(QStringLiteral("Largura:"), seLargura);
    fi->addRow(QStringLiteral("Altura:"), seAltura);
    fi->addRow(QString(), btnFigura);
    pv->addWidget(gbItem);

    gbBanda = new QGroupBox(QStringLiteral("Banda"), painel);
    auto* fb = new QFormLayout(gbBanda);
    seAlturaBanda = caixaDeMm(gbBanda, 500, "seAlturaBanda");
    // Raises the 0 set by caixaDeMm: a band has to hold an item of the smallest height.
    seAlturaBanda->setMinimum(1);
    cbCampoDoGrupo = new QComboBox(gbBanda);
    cbCampoDoGrupo->setObjectName(QStringLiteral("cbCampoDoGrupo"));
    cbCampoDoGrupo->addItems(campos_);
    fb->addRow(QStringLiteral("Altura:"), seAlturaBanda);
    fb->addRow(QStringLiteral("Grupo por:"), cbCampoDoGrupo);
    pv->addWidget(gbBanda);

    auto* gbPagina = new QGroupBox(QStringLiteral("Página"), painel);
    auto* fp = new QFormLayout(gbPagina);
    seLarguraPagina = caixaDeMm(gbPagina, 2000, "seLarguraPagina");
    seAlturaPagina = caixaDeMm(gbPagina, 2000, "seAlturaPagina");
    seMargemEsquerda = caixaDeMm(gbPagina, 500, "seMargemEsquerda");
    seMargemDireita = caixaDeMm(gbPagina, 500, "seMargemDireita");
    seMargemSuperior = caixaDeMm(gbPagina, 500, "seMargemSuperior");
    seMargemInferior = caixaDeMm(gbPagina, 500, "seMargemInferior");
    seColunas = new QSpinBox(gbPagina);
    seColunas->setObjectName(QStringLiteral("seColunas"));
    seColunas->setRange(1, 20);
    seEspacoColunas = caixaDeMm(gbPagina, 500, "seEspacoColunas");
    fp->addRow(QStringLiteral("Largura:"), seLarguraPagina);
    fp->addRow(QStringLiteral("Altura:"), seAlturaPagina);
    fp->addRow(QStringLiteral("Margem esquerda:"), seMargemEsquerda);
    fp->addRow(QStringLiteral("Margem direita:"), seMargemDireita);
    fp->addRow(QStringLiteral("Margem superior:"), seMargemSuperior);
    fp->addRow(QStringLiteral("Margem inferior:"), seMargemInferior);
    fp->addRow(QStringLiteral("Colunas:"), seColunas);
    fp->addRow(QStringLiteral("Espaço entre colunas:"), seEspacoColunas);
    pv->addWidget(gbPagina);
    pv->addStretch();
    auto* rolagem = new QScrollArea(this);
    rolagem->setWidgetResizable(true);
    rolagem->setWidget(painel);
    // The panel is scrolled up and down only: it is as wide as its widest
    // row, the field lists' whole names included.
    for (QComboBox* c : {cbCampo, cbCampoDoGrupo})
        c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    rolagem->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // With the horizontal bar switched off, anything wider than the viewport would be out of
    // reach. The width therefore adds the vertical bar and both frame sides to the panel's own
    // hint, which is read after the combo boxes have their size policy.
    rolagem->setMinimumWidth(std::max(300, painel->sizeHint().width() + rolagem->verticalScrollBar()->sizeHint().width() +
                                               2 * rolagem->frameWidth()));
    meio->addWidget(rolagem);
    raiz->addLayout(meio, 1);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    btnGravar = new QPushButton(QStringLiteral("&Gravar"), this);
    btnGravar->setObjectName(QStringLiteral("btnGravar"));
    btnCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    botoes->addWidget(btnGravar);
    botoes->addWidget(btnCancelar);
    raiz->addLayout(botoes);

    connect(btnIncluirBanda, &QPushButton::clicked, this,
            [this] { incluirBanda(BandaDoDesenho::Tipo(cbNovaBanda->currentIndex())); });
    connect(btnExcluir, &QPushButton::clicked, this, &TfrmDesenhoDoModelo::excluirSelecionado);
    connect(btnGravar, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnFigura, &QPushButton::clicked, this, &TfrmDesenhoDoModelo::escolherFigura);
    connect(cena, &QGraphicsScene::selectionChanged, this, &TfrmDesenhoDoModelo::cenaSelecionou);

    // Connected only now because filling the combo boxes and raising a minimum above already emit
    // change signals. The line edits use textEdited, which fires when the user types but not on
    // setText.
    for (QLineEdit* e : {edTexto, edMascara})
        connect(e, &QLineEdit::textEdited, this, &TfrmDesenhoDoModelo::painelDoItemMudou);
    for (QComboBox* c : {cbCampo, cbAlinhamento})
        connect(c, &QComboBox::currentIndexChanged, this, &TfrmDesenhoDoModelo::painelDoItemMudou);
    connect(cbFonte, &QFontComboBox::currentFontChanged, this, &TfrmDesenhoDoModelo::painelDoItemMudou);
    for (QCheckBox* c : {ckNegrito, ckItalico})
        connect(c, &QCheckBox::toggled, this, &TfrmDesenhoDoModelo::painelDoItemMudou);
    for (QDoubleSpinBox* s : {seTamanho, seX, seY, seLargura, seAltura})
        connect(s, &QDoubleSpinBox::valueChanged, this, &TfrmDesenhoDoModelo::painelDoItemMudou);
    connect(seAlturaBanda, &QDoubleSpinBox::valueChanged, this, &TfrmDesenhoDoModelo::painelDaBandaMudou);
    connect(cbCampoDoGrupo, &QComboBox::currentIndexChanged, this, &TfrmDesenhoDoModelo::painelDaBandaMudou);
    for (QDoubleSpinBox* s : {seLarguraPagina, seAlturaPagina, seMargemEsquerda, seMargemDireita, seMargemSuperior,
                              seMargemInferior, seEspacoColunas})
        connect(s, &QDoubleSpinBox::valueChanged, this, &TfrmDesenhoDoModelo::painelDaPaginaMudou);
    connect(seColunas, &QSpinBox::valueChanged, this, &TfrmDesenhoDoModelo::painelDaPaginaMudou);

    // Must come before the measuring below, which reads the width of the scene.
    montarCena();
    // The window where the user left it; the first time at (100, 50), large
    // enough for the page's whole width beside the panel.
    const int larguraDaPagina = int(std::ceil(cena->sceneRect().width())) + 2 * vista->frameWidth() +
                                vista->verticalScrollBar()->sizeHint().width();
    // The minimum width is set only so that sizeHint counts the whole page. The layout caches its
    // hints, hence the invalidate here and again once the minimum is taken back.
    vista->setMinimumWidth(larguraDaPagina);
    layout()->invalidate();
    QSize inicial = sizeHint().expandedTo(QSize(600, 560));
    vista->setMinimumWidth(0);  // the user may still make it narrower
    layout()->invalidate();
    if (const QScreen* tela = screen())
        inicial = inicial.boundedTo(tela->availableGeometry().size());
    QRect janela(QPoint(100, 50), inicial);
    const QStringList salva = LerIni(QStringLiteral("Desenho"), chaveDaJanela(), QString(), arquivoDaJanela())
                                  .split(QLatin1Char(','));
    // An entry that does not split into four numbers is ignored. Parts that are not numbers read
    // as 0, so the size test below rejects an entry with an unreadable width or height and the
    // default window stays.
    if (salva.size() == 4) {
        const QRect r(salva[0].toInt(), salva[1].toInt(), salva[2].toInt(), salva[3].toInt());
        if (r.width() > 100 && r.height() > 100)
            janela = r;
    }
    setGeometry(janela);
    // Until this call the page boxes hold their minimum values and not the model's;
    // painelDaPaginaMudou reads all of them, so they must be loaded before the user can change
    // one.
    carregarPainel();
}

TfrmDesenhoDoModelo::~TfrmDesenhoDoModelo()
{
    // The scene's items go after this window: their selection changes are
    // no longer its business.
    cena->disconnect(this);
}

void TfrmDesenhoDoModelo::closeEvent(QCloseEvent* e)
{
    gravarJanela();
    QDialog::closeEvent(e);
}

// Writes x, y, width and height joined by commas, such as "100,50,900,700", the form the
// constructor splits again.
void TfrmDesenhoDoModelo::gravarJanela()
{
    const QRect g = geometry();
    GravarIni(QStringLiteral("Desenho"), chaveDaJanela(),
              QStringLiteral("%1,%2,%3,%4").arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height()), arquivoDaJanela());
}

// The detail band is one column wide when the page has several; other bands span the page between
// its margins. A page 210 mm wide with margins of 10 and 10 gives 190.
double TfrmDesenhoDoModelo::larguraDaBanda(const BandaDoDesenho& b) const
{
    if (b.tipo == BandaDoDesenho::Tipo::Detalhe && modelo_.colunas > 1)
        return modelo_.larguraDaColuna();
    return modelo_.larguraPagina - modelo_.margemEsquerda - modelo_.margemDireita;
}

// Rebuilds the scene from modelo_ and selects again what banda_ and item_ point to. It deletes the
// scene items that exist, so it must not run from within one of their own events, and callers that
// change the selection have to set both indices first.
void TfrmDesenhoDoModelo::montarCena()
{
    // Clearing the scene changes its selection. Unblocked, the signal would reach cenaSelecionou,
    // which resets banda_ and item_, and the selection could not be restored at the end.
    const QSignalBlocker bloqueio(cena);
    cena->clear();
    // clear has deleted the objects these lists point to.
    bandasNaCena_.clear();
    itensNaCena_.clear();
    double y = 0;
    const double largura = (modelo_.larguraPagina - modelo_.margemEsquerda - modelo_.margemDireita) * kEscala;
    for (int b = 0; b < modelo_.bandas.size(); ++b) {
        const BandaDoDesenho& banda = modelo_.bandas[b];
        auto* faixa = cena->addRect(0, y, largura, kFaixaDoNome, Qt::NoPen, QColor(0xb8, 0xc8, 0xe0));
        auto* nome = new QGraphicsSimpleTextItem(nomeDaBanda(banda), faixa);
        // The strip's rectangle starts at y but its position stays at the origin, so its child
        // needs y as well.
        nome->setPos(4, y + 2);
        y += kFaixaDoNome;
        auto* area = new BandaNaCena(*this, b, QRectF(0, 0, larguraDaBanda(banda) * kEscala, banda.altura * kEscala));
        // Here the rectangle starts at 0,0 and the position carries y, so the items inside are
        // measured from the band's corner, as in the model.
        area->setPos(0, y);
        cena->addItem(area);
        bandasNaCena_ << area;
        QList<ItemNaCena*> itens;
        for (int i = 0; i < banda.itens.size(); ++i)
            itens << new ItemNaCena(*this, b, i, banda.itens[i], area);
        itensNaCena_ << itens;
        // Each band thus takes 18 units for its name, its scaled height and a gap of 4.
        y += banda.altura * kEscala + 4;
    }
    // A model without bands leaves y at 0; the 40 still gives the scene some height.
    cena->setSceneRect(QRectF(-4, -4, largura + 8, std::max(y, 40.0) + 8));
    // The signal is still blocked here, so callers load the panel themselves when the selection
    // has changed.
    if (banda_ >= 0 && banda_ < bandasNaCena_.size()) {
        if (item_ >= 0 && item_ < itensNaCena_[banda_].size())
            itensNaCena_[banda_][item_]->setSelected(true);
        else
            bandasNaCena_[banda_]->setSelected(true);
    }
}

// Indices outside the lists, including the -1 of no selection, give null.
QGraphicsItem* TfrmDesenhoDoModelo::itemNaCena(int banda, int item) const
{
    if (banda < 0 || banda >= itensNaCena_.size() || item < 0 || item >= itensNaCena_[banda].size())
        return nullptr;
    return itensNaCena_[banda][item];
}

// The cast holds because itensNaCena_ has only ItemNaCena pointers.
QGraphicsItem* TfrmDesenhoDoModelo::alcaDoItem(int banda, int item) const
{
    auto* i = static_cast<ItemNaCena*>(itemNaCena(banda, item));
    return i ? i->alca() : nullptr;
}

// Inserts the band, selects it and returns its index. Heights start at 25 mm for a detail band and
// 10 mm for the others; a group band starts with the first field, or with none if the list is
// empty.
int TfrmDesenhoDoModelo::incluirBanda(BandaDoDesenho::Tipo tipo)
{
    BandaDoDesenho b;
    b.tipo = tipo;
    b.altura = tipo == BandaDoDesenho::Tipo::Detalhe ? 25 : 10;
    if (tipo == BandaDoDesenho::Tipo::CabecalhoGrupo || tipo == BandaDoDesenho::Tipo::RodapeGrupo)
        b.campoDoGrupo = campos_.value(0);
    // In print order: after the last band of this kind or of a kind before it.
    int onde = 0;
    // The scan does not stop at the first larger kind, so the last match counts. With kinds 0, 4
    // and 6 present, a new band of kind 4 goes in at index 2, after the existing one.
    for (int i = 0; i < modelo_.bandas.size(); ++i)
        if (int(modelo_.bandas[i].tipo) <= int(tipo))
            onde = i + 1;
    modelo_.bandas.insert(onde, b);
    banda_ = onde;
    item_ = -1;
    montarCena();
    carregarPainel();
    return onde;
}

// Adds to the selected band, or else to the first detail band, creating one if the model has none.
// The new item is selected, and its index within the band is returned.
int TfrmDesenhoDoModelo::incluirItem(ItemDoDesenho::Tipo tipo)
{
    int b = banda_;
    if (b < 0) {
        for (int i = 0; i < modelo_.bandas.size() && b < 0; ++i)
            if (modelo_.bandas[i].tipo == BandaDoDesenho::Tipo::Detalhe)
                b = i;
        if (b < 0)
            b = incluirBanda(BandaDoDesenho::Tipo::Detalhe);
    }
    ItemDoDesenho it;
    it.tipo = tipo;
    // Starts at 40 by 5 mm, or 40 by 1 for a line, cut to what the band offers: in a band 3 mm
    // high, a label starts 3 mm high.
    const double w = std::min(40.0, larguraDaBanda(modelo_.bandas[b]));
    const double h = std::min(tipo == ItemDoDesenho::Tipo::Linha ? 1.0 : 5.0, modelo_.bandas[b].altura);
    it.area = QRectF(0, 0, w, h);
    if (tipo == ItemDoDesenho::Tipo::Rotulo)
        it.texto = QStringLiteral("Texto");
    else if (tipo == ItemDoDesenho::Tipo::Campo)
        it.campo = campos_.value(0);
    modelo_.bandas[b].itens << it;
    banda_ = b;
    item_ = int(modelo_.bandas[b].itens.size()) - 1;
    montarCena();
    carregarPainel();
    return item_;
}

// Signals are not blocked here, so banda_, item_ and the panel follow through cenaSelecionou. An
// item index out of range falls back to the band, and a band out of range leaves nothing selected.
void TfrmDesenhoDoModelo::selecionar(int banda, int item)
{
    cena->clearSelection();
    if (QGraphicsItem* i = itemNaCena(banda, item))
        i->setSelected(true);
    else if (banda >= 0 && banda < bandasNaCena_.size())
        bandasNaCena_[banda]->setSelected(true);
}

// An item goes without a question and its band becomes the selection, so a second call would
// remove the band. That asks first, but only if the band still has items.
void TfrmDesenhoDoModelo::excluirSelecionado()
{
    if (banda_ < 0 || banda_ >= modelo_.bandas.size())
        return;
    if (item_ >= 0) {
        modelo_.bandas[banda_].itens.removeAt(item_);
        item_ = -1;
    } else {
        if (!modelo_.bandas[banda_].itens.isEmpty() &&
            MessageService::question(windowTitle(), QStringLiteral("Excluir a banda com os seus itens?")) !=
                MessageButton::Yes)
            return;
        modelo_.bandas.removeAt(banda_);
        banda_ = -1;
    }
    montarCena();
    carregarPainel();
}

// The scene may hold several selected objects; only the first in the list counts. With nothing
// selected both indices stay -1, and a band sets banda_ alone, which is how the other methods tell
// a band from an item.
void TfrmDesenhoDoModelo::cenaSelecionou()
{
    const QList<QGraphicsItem*> sel = cena->selectedItems();
    banda_ = -1;
    item_ = -1;
    if (!sel.isEmpty()) {
        if (auto* i = dynamic_cast<ItemNaCena*>(sel.first())) {
            banda_ = i->banda();
            item_ = i->item();
        } else if (auto* b = dynamic_cast<BandaNaCena*>(sel.first())) {
            banda_ = b->indice();
        }
    }
    carregarPainel();
}

// Called from inside the scene item's own itemChange, so it only stores the area and refreshes the
// panel. Rebuilding the scene here would delete the item in the middle of its drag.
void TfrmDesenhoDoModelo::itemMovido(int banda, int item, const QRectF& area)
{
    if (banda < 0 || banda >= modelo_.bandas.size() || item < 0 || item >= modelo_.bandas[banda].itens.size())
        return;
    modelo_.bandas[banda].itens[item].area = area;
    if (banda == banda_ && item == item_)
        carregarPainel();
}

// Copies the selection and the page from modelo_ into the widgets. carregando_ makes the change
// handlers ignore the signals this causes; without it, setting the first box would write the still
// outdated others into the newly selected item.
void TfrmDesenhoDoModelo::carregarPainel()
{
    carregando_ = true;
    const bool temBanda = banda_ >= 0 && banda_ < modelo_.bandas.size();
    const bool temItem = temBanda && item_ >= 0 && item_ < modelo_.bandas[banda_].itens.size();
    gbItem->setEnabled(temItem);
    gbBanda->setEnabled(temBanda);
    btnExcluir->setEnabled(temBanda);
    if (temItem) {
        const ItemDoDesenho& it = modelo_.bandas[banda_].itens[item_];
        using T = ItemDoDesenho::Tipo;
        // Lines, boxes and pictures have no text, so their text and font controls are switched
        // off.
        const bool texto = it.tipo != T::Linha && it.tipo != T::Caixa && it.tipo != T::Figura;
        lbTipo->setText(QString::fromUtf8(kNomesDosItensNoDesenho[int(it.tipo)]));
        edTexto->setText(it.texto);
        edTexto->setEnabled(texto);
        cbCampo->setCurrentIndex(cbCampo->findText(it.campo));
        cbCampo->setEnabled(it.tipo == T::Campo);
        edMascara->setText(it.mascara);
        edMascara->setEnabled(it.tipo == T::Campo);
        cbFonte->setCurrentFont(QFont(it.fonte));
        seTamanho->setValue(it.tamanho);
        ckNegrito->setChecked(it.negrito);
        ckItalico->setChecked(it.italico);
        cbAlinhamento->setCurrentIndex(int(it.alinhamento));
        for (QWidget* w : std::initializer_list<QWidget*>{cbFonte, seTamanho, ckNegrito, ckItalico, cbAlinhamento})
            w->setEnabled(texto);
        seX->setValue(it.area.x());
        seY->setValue(it.area.y());
        seLargura->setValue(it.area.width());
        seAltura->setValue(it.area.height());
        btnFigura->setEnabled(it.tipo == T::Figura);
    } else {
        lbTipo->clear();
        edTexto->clear();
    }
    if (temBanda) {
        const BandaDoDesenho& b = modelo_.bandas[banda_];
        seAlturaBanda->setValue(b.altura);
        const bool grupo = b.tipo == BandaDoDesenho::Tipo::CabecalhoGrupo || b.tipo == BandaDoDesenho::Tipo::RodapeGrupo;
        cbCampoDoGrupo->setEnabled(grupo);
        // Bands that are not groups show no field; -1 empties the combo box.
        cbCampoDoGrupo->setCurrentIndex(grupo ? cbCampoDoGrupo->findText(b.campoDoGrupo) : -1);
    }
    seLarguraPagina->setValue(modelo_.larguraPagina);
    seAlturaPagina->setValue(modelo_.alturaPagina);
    seMargemEsquerda->setValue(modelo_.margemEsquerda);
    seMargemDireita->setValue(modelo_.margemDireita);
    seMargemSuperior->setValue(modelo_.margemSuperior);
    seMargemInferior->setValue(modelo_.margemInferior);
    // A column count below 1 is shown as 1, the lowest the box accepts.
    seColunas->setValue(std::max(1, modelo_.colunas));
    seEspacoColunas->setValue(modelo_.espacoEntreColunas);
    carregando_ = false;
}

// Whichever control changed, all are read back into the item, so the panel must already show this
// very item. Size and position are then fitted to the band, and only this scene item is refreshed,
// not the whole scene.
void TfrmDesenhoDoModelo::painelDoItemMudou()
{
    if (carregando_ || banda_ < 0 || item_ < 0 || item_ >= modelo_.bandas[banda_].itens.size())
        return;
    ItemDoDesenho& it = modelo_.bandas[banda_].itens[item_];
    it.texto = textoDoDesenho(edTexto->text());
    // Other kinds keep their campo, because the combo box is disabled for them.
    if (it.tipo == ItemDoDesenho::Tipo::Campo)
        it.campo = cbCampo->currentText();
    it.mascara = edMascara->text();
    it.fonte = cbFonte->currentFont().family();
    it.tamanho = seTamanho->value();
    it.negrito = ckNegrito->isChecked();
    it.italico = ckItalico->isChecked();
    // No choice, -1, becomes the first alignment, left.
    it.alinhamento = ItemDoDesenho::Alinhamento(std::max(0, cbAlinhamento->currentIndex()));
    const double bandaW = larguraDaBanda(modelo_.bandas[banda_]);
    const double bandaH = modelo_.bandas[banda_].altura;
    // The size is settled before the position, whose limits depend on it. In a band 25 mm high
    // with a 1 mm grid, height 5 and top 30 give a largest top of 20, so the item lands at 20.
    const double w = std::clamp(naGrade(seLargura->value()), kMinimoMm, std::max(kMinimoMm, gradeAte(bandaW)));
    const double h = std::clamp(naGrade(seAltura->value()), kMinimoMm, std::max(kMinimoMm, gradeAte(bandaH)));
    const double x = std::clamp(naGrade(seX->value()), 0.0, std::max(0.0, gradeAte(bandaW - w)));
    const double y = std::clamp(naGrade(seY->value()), 0.0, std::max(0.0, gradeAte(bandaH - h)));
    it.area = QRectF(x, y, w, h);
    itensNaCena_[banda_][item_]->mostrar(it);
}

// Stores the band's height and group field, then fits its items and rebuilds the scene, since the
// bands below move too.
void TfrmDesenhoDoModelo::painelDaBandaMudou()
{
    if (carregando_ || banda_ < 0 || banda_ >= modelo_.bandas.size())
        return;
    BandaDoDesenho& b = modelo_.bandas[banda_];
    b.altura = seAlturaBanda->value();
    // Items stay inside a band made lower.
    for (ItemDoDesenho& it : b.itens) {
        QRectF a = it.area;
        // The height is cut first, then the top is moved up as far as needed. If the band goes
        // from 25 to 10 mm on a 1 mm grid, an item 5 high at 18 keeps its height and moves to 5.
        a.setHeight(std::min(a.height(), std::max(kMinimoMm, gradeAte(b.altura))));
        a.moveTop(std::clamp(a.y(), 0.0, std::max(0.0, gradeAte(b.altura - a.height()))));
        it.area = a;
    }
    if (b.tipo == BandaDoDesenho::Tipo::CabecalhoGrupo || b.tipo == BandaDoDesenho::Tipo::RodapeGrupo)
        b.campoDoGrupo = cbCampoDoGrupo->currentText();
    montarCena();
}

// Width, margins and columns decide how wide the bands are drawn, so the scene is rebuilt after
// each change. During carregarPainel this must do nothing, as the boxes are then only partly
// loaded.
void TfrmDesenhoDoModelo::painelDaPaginaMudou()
{
    if (carregando_)
        return;
    modelo_.larguraPagina = seLarguraPagina->value();
    modelo_.alturaPagina = seAlturaPagina->value();
    modelo_.margemEsquerda = seMargemEsquerda->value();
    modelo_.margemDireita = seMargemDireita->value();
    modelo_.margemSuperior = seMargemSuperior->value();
    modelo_.margemInferior = seMargemInferior->value();
    modelo_.colunas = seColunas->value();
    modelo_.espacoEntreColunas = seEspacoColunas->value();
    montarCena();
}

// The image itself goes into the model, not the path, so the chosen file is not needed afterwards.
// Cancelling the dialog or picking an unreadable file leaves the item as it was.
void TfrmDesenhoDoModelo::escolherFigura()
{
    if (banda_ < 0 || item_ < 0)
        return;
    const QString arquivo = QFileDialog::getOpenFileName(this, QStringLiteral("Figura"), QString(),
                                                         QStringLiteral("Imagens (*.png *.jpg *.bmp)"));
    if (arquivo.isEmpty())
        return;
    const QImage img(arquivo);
    if (img.isNull()) {
        MessageService::error(windowTitle(), QStringLiteral("Não foi possível ler a figura %1.").arg(arquivo));
        return;
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // Whatever format was read, the model receives PNG bytes, which paint decodes again.
    img.save(&buffer, "PNG");
    modelo_.bandas[banda_].itens[item_].figura = png;
    // The scene item draws from its own copy and has to be handed the changed one.
    itensNaCena_[banda_][item_]->mostrar(modelo_.bandas[banda_].itens[item_]);
}

}  // namespace kv::reportgen
