// The commercial part of a complete proposal: cover, complement, scope of supply, price sheet,
// annex list, guarantee and comments, laid out in their fixed order in one document.
#include "documents/PropostaCompleta.h"

#include <algorithm>

#include "db/Sql.h"
#include "documents/FolhasDados.h"
#include "documents/Valor.h"
#include "documents/ValoresLinha.h"
#include "documents/TiposEscopo.h"
#include "pricing/PlanilhaPrecos.h"
#include "translation/Dicionario.h"

#include <deque>
#include <stdexcept>

namespace vortiga::documentos {

namespace {

using relatorio::Alinhamento;
using relatorio::fonte;
using relatorio::TipoItem;

const QString kVariosModelos = QStringLiteral("VÁRIOS MODELOS");
const QString kVariosTamanhos = QStringLiteral("VÁRIOS TAMANHOS");

QString traduzido(const std::function<QString(const QString&)>& traduz, const QString& t)
{
    return traduz && !t.isEmpty() ? traduz(t) : t;
}

std::optional<Decimal> decimal(double v)
{
    return Decimal::deDouble(v);
}

// A stored amount or factor of the price sheet: nothing for NULL or an empty text; a value that
// is not a finite number, or an amount out of range, stops the print naming the table and column.
std::optional<double> numeroGuardado(const QVariant& v, const char* tabela, const char* coluna)
{
    return db::finiteNumber(v, QLatin1String(tabela), QLatin1String(coluna));
}

std::optional<Decimal> decimal(const QVariant& v, const char* tabela, const char* coluna)
{
    const auto n = numeroGuardado(v, tabela, coluna);
    if (!n)
        return std::nullopt;
    const auto d = Decimal::deDouble(*n);
    if (!d)
        throw db::DataError::badValue(QLatin1String(tabela), QLatin1String(coluna), QString::number(*n, 'g', 17), {});
    return d;
}

// A number of pumps or parts as stored ("2", "1,5"); blank for none.
QString quantidade(const Formato& f, const std::optional<double>& v)
{
    return v ? f.gravado(QVariant(*v)) : QString();
}

// The number/version of a page: the chosen proposal version.
QString numeroVersao(const ChaveProposta& c)
{
    return c.numero + QLatin1Char('/') + c.versao;
}

void figurasComerciais(relatorio::Banda& b)
{
    b.figura(QStringLiteral("qriLogotipo"), 0.0, 0.0, 30.0, 13.0, kFiguraLogotipo);
    b.figura(QStringLiteral("qriMarca"), 155.6, 1.1, 33.6, 15.1, kFiguraMarca);
}

DesenhoTexto desenhoEscopo()
{
    DesenhoTexto d;
    d.nome = QStringLiteral("Fornec");
    d.titulo = QStringLiteral("Escopo de Fornecimento");
    d.cabecalho = QStringLiteral("ESCOPO DE FORNECIMENTO");
    d.fonteCabecalho = fonte(16, true);
    d.alturaCabecalho = 27.8;
    d.xNumero = 155.4;
    d.yNumero = 16.5;
    d.x = 1.3;
    d.y = 2.0;
    d.largura = 187.5;
    d.altura = 244.7;
    d.fonteBase = fonte(10);
    return d;
}

DesenhoTexto desenhoGarantia()
{
    DesenhoTexto d;
    d.nome = QStringLiteral("Garantia");
    d.titulo = QStringLiteral("Termo de Garantia");
    d.cabecalho = QStringLiteral("TERMO DE GARANTIA");
    d.fonteCabecalho = fonte(16, false, false, false, QStringLiteral("Times New Roman"));
    d.alturaCabecalho = 29.1;
    d.xNumero = 155.3;
    d.yNumero = 16.6;
    d.x = 9.4;
    d.y = 2.3;
    d.largura = 179.2;
    d.altura = 243.0;
    d.fonteBase = fonte(11);
    return d;
}

// ---------------------------------------------------------------------------------------------
// Price sheet

// The note of a rounded set total: its top in the line's band, under the set row's prices, and the
// room it takes when a motor row follows.
constexpr double kTopoNotaPrecos = 5.8;
constexpr double kAlturaNotaPrecos = 3.4;

struct DadosPrecos {
    QString numero, cliente, data;
    PlanilhaPrecos planilha;
};

DadosPrecos leDadosPrecos(const QSqlDatabase& db, const EntradaParte& e, const std::optional<QSqlRecord>& prop,
                          const std::function<QString(const QString&)>& traduz)
{
    DadosPrecos d;
    d.numero = campo(prop, QStringLiteral("NUM_PROPOSTA"));
    d.cliente = campo(prop, QStringLiteral("NOME_FANTASIA"));
    d.data = e.hoje.toString(QStringLiteral("dd/MM/yyyy"));

    const precos::EncargosLinha daProposta =
        precos::encargosDaProposta(prop, e.ctx.chave.numero + QStringLiteral(" / ") + e.ctx.chave.versao);

    // The chosen version's lines in item order, spare-parts lines left out; read whole before
    // the driver rows are read.
    std::vector<QSqlRecord> linhas;
    {
        QSqlQuery q = db::exec(db,
                               QStringLiteral("SELECT * FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? "
                                              "AND (TIPO_DATASHEET IS NULL OR TIPO_DATASHEET <> 'P') ORDER BY LINHA_PROPOSTA"),
                               {e.ctx.chave.numero, e.ctx.chave.versao});
        while (q.next())
            linhas.push_back(q.record());
    }

    std::vector<LinhaPrecoEntrada> entradas;
    entradas.reserve(linhas.size());
    for (const QSqlRecord& r : linhas) {
        LinhaPrecoEntrada l;
        l.item = r.value(QStringLiteral("LINHA_PROPOSTA")).toInt();
        l.qtdBombas = numeroGuardado(r.value(QStringLiteral("QTD_BOMBAS")), "LINHA_PROPOSTA", "QTD_BOMBAS");
        l.modelo = campo(r, QStringLiteral("MODELO"));
        l.tamanho = campo(r, QStringLiteral("TAMANHO"));
        l.obs9 = campo(r, QStringLiteral("OBS9"));
        l.obs10 = campo(r, QStringLiteral("OBS10"));
        l.tipoLinha = campo(r, QStringLiteral("TIPO_LINHA_PROPOSTA"));
        l.linhaRefAltern = campo(r, QStringLiteral("LINHA_REF_ALTERN"));
        l.valorUnitario = decimal(r.value(QStringLiteral("VALOR_UNITARIO")), "LINHA_PROPOSTA", "VALOR_UNITARIO");
        l.valorUnitLinha =
            decimal(r.value(QStringLiteral("VALOR_UNIT_LIN_PROPOSTA")), "LINHA_PROPOSTA", "VALOR_UNIT_LIN_PROPOSTA");

        // The driver row: the line's first "ACIONADOR" or "MOTOR" row that its price holds (the
        // rows it counts under its rule: under the sheet's, a submersible line's motor is priced
        // with its pump; a row kept under another family letter, or of quantity 0, is not in the
        // line's price), and the motor every page prints apart from it.
        const QString familia = campo(r, QStringLiteral("TIPO_DATASHEET"));
        const QString onde = QStringLiteral("%1 / %2 / %3").arg(e.ctx.chave.numero, e.ctx.chave.versao).arg(l.item);
        const precos::EncargosLinha encargos = precos::encargosDaLinha(r, daProposta, onde);
        const precos::ItensDaLinha itens =
            precos::leItensDaLinha(db, e.ctx.chave.numero, e.ctx.chave.versao, l.item, familia, encargos.regra, false);
        const int bombas = l.qtdBombas && *l.qtdBombas >= 1 ? int(*l.qtdBombas) : 1;
        const precos::MotorDaLinha motor = precos::motorDaLinha(itens.itens, encargos, bombas, l.valorUnitLinha);
        if (motor.item) {
            const precos::ItemPreco& a = *motor.item;
            LinhaPrecoEntrada::Acionador ac;
            ac.valorUnitario = a.preco;
            ac.quantidadeTexto = Formato::doIdioma(e.ctx.idioma).gravado(QVariant(qlonglong(a.quantidade)));
            // A driver stored without a description is named by its kind, in capitals as the stored
            // descriptions of the drivers are: one motor reads one way on the sheet.
            ac.descricao = a.descricaoGuardada.toString();
            if (ac.descricao.trimmed().isEmpty())
                ac.descricao = nomeDoTipo(a.chave).toUpper();
            ac.ca6 = a.ca6;
            ac.motor = motor;
            l.acionador = ac;
        }
        entradas.push_back(std::move(l));
    }
    d.planilha = calculaPlanilha(entradas, Formato::doIdioma(e.ctx.idioma, campo(prop, QStringLiteral("MOEDA"))),
                                 e.ctx.precoMotorSeparado, traduz);
    return d;
}

relatorio::Relatorio relatorioPrecos(std::shared_ptr<const DadosPrecos> d)
{
    relatorio::Relatorio r;
    r.nome = QStringLiteral("Precos");
    r.titulo = QStringLiteral("Planilha de Preços");
    r.linhas = int(d->planilha.linhas.size());

    const relatorio::Fonte normal = fonte(10);
    const relatorio::Fonte negrito = fonte(10, true);

    // Page header with the column header under it.
    relatorio::Banda c;
    c.nome = QStringLiteral("PageHeaderBand1");
    c.tipo = relatorio::TipoBanda::CabecalhoPagina;
    c.altura = 36.4 + 6.9;
    figurasComerciais(c);
    c.caixa(QStringLiteral("qrlTitulo"), TipoItem::Rotulo, 56.6, 8.3, 76.8, 0, QStringLiteral("PLANILHA DE PREÇOS"),
            fonte(18), Alinhamento::Centro);
    // Captions keep to the room before their values: a longer translation is set smaller.
    c.caixa(QStringLiteral("qrlPropostaLeg"), TipoItem::Rotulo, 0.3, 21.8, 21.4, 0, QStringLiteral("Proposta Nº"), negrito)
        .encolhe = true;
    c.texto(QStringLiteral("qrlNumero"), 22.2, 21.8, d->numero, normal);
    c.rotulo(QStringLiteral("qrlVisto"), 149.8, 21.8, QStringLiteral("Visto"), negrito);
    c.caixa(QStringLiteral("qrlClienteLeg"), TipoItem::Rotulo, 0.3, 29.8, 22.0, 0, QStringLiteral("Cliente:"), negrito)
        .encolhe = true;
    c.texto(QStringLiteral("qrlCliente"), 22.8, 29.8, d->cliente, normal);
    c.caixa(QStringLiteral("qrlDataLeg"), TipoItem::Rotulo, 149.8, 29.8, 8.8, 0, QStringLiteral("Data"), negrito)
        .encolhe = true;
    c.texto(QStringLiteral("qrlData"), 159.1, 29.8, d->data, normal);
    const double yc = 36.4;
    c.reguaHorizontal(QStringLiteral("qrsColunasTopo"), 0.0, yc, 190.0);
    c.reguaHorizontal(QStringLiteral("qrsColunasBase"), 0.0, yc + 6.9, 190.0);
    struct Coluna {
        const char* nome;
        double x;
        const char* texto;
    };
    const Coluna colunas[] = {
        {"qrlColItem", 1.0, "Item"},
        {"qrlColQtde", 12.2, "Qtde."},
        {"qrlColDescricao", 25.8, "Descrição do Equipamento (*)"},
        {"qrlColTipo", 94.6, "Tipo do Item"},
        {"qrlColUnitario", 126.0, "Preço Unitário"},
        {"qrlColTotal", 165.0, "Preço Total"},
    };
    for (const Coluna& k : colunas)
        c.rotulo(QString::fromLatin1(k.nome), k.x, yc + 1.0, QString::fromUtf8(k.texto), negrito);
    r.cabecalho = std::move(c);

    // One line: the pump row, and the motor row when the motor is priced apart.
    relatorio::Banda b;
    b.nome = QStringLiteral("Precos_D");
    b.altura = 10.6;
    b.texto(QStringLiteral("qrlItem"), 0.3, 1.0, {}, normal);
    b.texto(QStringLiteral("qrlQtde"), 12.2, 1.0, {}, normal);
    // Model, size and item type keep to their columns.
    b.caixa(QStringLiteral("qrlModelo"), TipoItem::Texto, 25.8, 1.0, 36.5, 0, {}, normal).encolhe = true;
    b.caixa(QStringLiteral("qrlTamanho"), TipoItem::Texto, 62.8, 1.0, 31.3, 0, {}, normal).encolhe = true;
    b.caixa(QStringLiteral("qrlTipoItem"), TipoItem::Texto, 94.6, 1.0, 33.0, 0, {}, normal).encolhe = true;
    b.caixa(QStringLiteral("qrlUnitario"), TipoItem::Texto, 128.0, 1.7, 25.5, 0, {}, normal, Alinhamento::Direita);
    b.caixa(QStringLiteral("qrlTotal"), TipoItem::Texto, 157.8, 1.7, 30.1, 0, {}, normal, Alinhamento::Direita);
    b.texto(QStringLiteral("qrlMotorQtde"), 12.2, 6.3, {}, normal);
    b.texto(QStringLiteral("qrlMotorDescricao"), 25.8, 6.3, {}, normal);
    b.caixa(QStringLiteral("qrlMotorUnitario"), TipoItem::Texto, 128.3, 6.9, 25.5, 0, {}, normal, Alinhamento::Direita);
    b.caixa(QStringLiteral("qrlMotorTotal"), TipoItem::Texto, 157.8, 6.9, 30.1, 0, {}, normal, Alinhamento::Direita);
    // Right under the set row's prices, only when its unit price times the pumps is not its total:
    // the product the total was rounded from. A motor row then moves down under it (the band grows).
    b.caixa(QStringLiteral("qrlArredondamento"), TipoItem::Texto, 94.6, kTopoNotaPrecos, 93.3, 0, {}, fonte(8, false, true),
            Alinhamento::Direita)
        .cresce = true;
    r.detalhe = std::move(b);
    r.antesDetalhe = [d](relatorio::Banda& b, int linha, const relatorio::InfoPagina&) {
        const LinhaPreco& l = d->planilha.linhas.at(std::size_t(linha));
        if (!l.arredondamento.isEmpty() && !l.motorTotal.isEmpty()) {
            for (const char* motor : {"qrlMotorQtde", "qrlMotorDescricao", "qrlMotorUnitario", "qrlMotorTotal"})
                b.item(QLatin1String(motor)).y += kAlturaNotaPrecos;
            b.altura += kAlturaNotaPrecos;
        }
        b.item(QStringLiteral("qrlItem")).com(QString::number(l.item));
        b.item(QStringLiteral("qrlQtde")).com(l.qtd);
        b.item(QStringLiteral("qrlModelo")).com(l.modelo);
        b.item(QStringLiteral("qrlTamanho")).com(l.tamanho);
        b.item(QStringLiteral("qrlTipoItem")).com(l.tipoItem);
        b.item(QStringLiteral("qrlUnitario")).com(l.unitario);
        b.item(QStringLiteral("qrlTotal")).com(l.total);
        b.item(QStringLiteral("qrlMotorQtde")).com(l.motorQtd);
        b.item(QStringLiteral("qrlMotorDescricao")).com(l.motorDescricao);
        b.item(QStringLiteral("qrlMotorUnitario")).com(l.motorUnitario);
        b.item(QStringLiteral("qrlMotorTotal")).com(l.motorTotal);
        b.item(QStringLiteral("qrlArredondamento")).com(l.arredondamento);
    };

    // Totals once after the last line.
    relatorio::Banda s;
    s.nome = QStringLiteral("SummaryBand1");
    s.tipo = relatorio::TipoBanda::Sumario;
    s.altura = 21.2;
    s.reguaHorizontal(QStringLiteral("qrsTotais"), 123.0, 0.0, 67.0); // up to the band's right edge
    s.rotulo(QStringLiteral("qrlAlternativasLeg"), 108.1, 3.3, QStringLiteral("Valor das Alternativas =>"), negrito);
    s.rotulo(QStringLiteral("qrlBasicoLeg"), 124.0, 8.9, QStringLiteral("Valor Básico =>"), negrito);
    s.rotulo(QStringLiteral("qrlTotalLeg"), 126.0, 14.9, QStringLiteral("Valor Total =>"), negrito);
    s.caixa(QStringLiteral("qrlAlternativas"), TipoItem::Texto, 155.0, 3.3, 30.4, 0, {}, negrito, Alinhamento::Direita);
    s.caixa(QStringLiteral("qrlBasico"), TipoItem::Texto, 155.0, 8.9, 30.4, 0, {}, negrito, Alinhamento::Direita);
    s.caixa(QStringLiteral("qrlTotalGeral"), TipoItem::Texto, 155.0, 14.9, 30.4, 0, {}, negrito, Alinhamento::Direita);
    r.sumario = std::move(s);
    r.antesSumario = [d](relatorio::Banda& s, const relatorio::InfoPagina&) {
        const Formato& f = d->planilha.formato;
        s.item(QStringLiteral("qrlAlternativas")).com(f.dinheiro(d->planilha.totalAlternativas));
        s.item(QStringLiteral("qrlBasico")).com(f.dinheiro(d->planilha.totalBasico));
        s.item(QStringLiteral("qrlTotalGeral")).com(f.dinheiro(d->planilha.totalGeral));
    };

    relatorio::Banda p;
    p.nome = QStringLiteral("PageFooterBand1");
    p.tipo = relatorio::TipoBanda::RodapePagina;
    p.altura = 8.9;
    p.reguaHorizontal(QStringLiteral("qrsRodape"), 0.3, 0.3, 55.0);
    p.rotulo(QStringLiteral("qrlConforme"), 1.0, 2.3, QStringLiteral("(*) - Conforme Proposta Técnica"), normal);
    r.rodape = std::move(p);
    return r;
}

// ---------------------------------------------------------------------------------------------
// Annex list and comments

relatorio::Relatorio relatorioAnexos(const EntradaParte& e, const std::function<QString(const QString&)>& traduz)
{
    relatorio::Relatorio r;
    r.nome = QStringLiteral("AnexosCom");
    r.titulo = QStringLiteral("Relação de Anexos Comerciais");
    r.linhas = 1;

    relatorio::Banda b;
    b.nome = QStringLiteral("AnexosCom_D");
    b.altura = 270.2;
    figurasComerciais(b);
    b.texto(QStringLiteral("qrlNumeroVersao"), 155.8, 16.5, numeroVersao(e.ctx.chave), fonte(9));
    b.caixa(QStringLiteral("qrlTitulo"), TipoItem::Rotulo, 0.0, 41.0, 190.0, 0, QStringLiteral("RELAÇÃO DE ANEXOS"),
            fonte(20, false, false, false, QStringLiteral("Algerian")), Alinhamento::Centro);
    b.caixa(QStringLiteral("qrlParte"), TipoItem::Rotulo, 0.0, 55.6, 190.0, 0, QStringLiteral("PARTE COMERCIAL"),
            fonte(18, true, false, true), Alinhamento::Centro);
    const double topos[] = {76.1, 88.6, 101.2, 113.8, 126.3, 138.9, 151.5, 164.0,
                            176.6, 189.2, 201.7, 214.3, 226.9, 239.4, 252.0};
    for (int n = 0; n < 15; ++n) {
        // Translated, then upper-cased with its accents ("ação" prints "AÇÃO").
        const QString linha = n < e.anexosCom.size() ? e.anexosCom.at(n) : QString();
        auto& i = b.caixa(QStringLiteral("qrlAnexo%1").arg(n + 1), TipoItem::Texto, 0.0, topos[n], 190.0, 0,
                          traduzido(traduz, linha).toUpper(), fonte(16), Alinhamento::Centro);
        i.encolhe = true;
    }
    r.detalhe = std::move(b);
    return r;
}

// Notes (first row) and deviations (second row): each text grows its box and flows on, and the
// deviations follow the notes however long these are.
relatorio::Relatorio relatorioComentarios(const EntradaParte& e)
{
    const relatorio::Fonte titulo = fonte(18, true, true, false, QStringLiteral("Times New Roman"));
    const relatorio::Fonte texto = fonte(11, false, false, false, QStringLiteral("Times New Roman"));

    relatorio::Relatorio r;
    r.nome = QStringLiteral("Comentarios");
    r.titulo = QStringLiteral("Comentários");
    r.linhas = 2;

    relatorio::Banda notas;
    notas.nome = QStringLiteral("Comentarios_D");
    notas.altura = 29.9 + 100.5;
    figurasComerciais(notas);
    notas.texto(QStringLiteral("qrlNumeroVersao"), 155.4, 16.5, numeroVersao(e.ctx.chave), fonte(9));
    notas.rotulo(QStringLiteral("qrlNotasLeg"), 1.0, 20.5, QStringLiteral("Notas e Observações:"), titulo);
    notas.textoRico(QStringLiteral("qrmNotas"), 1.1, 29.9, 187.1, 100.5,
                    std::make_shared<const rtf::Documento>(rtf::dePlano(e.notas, texto)), texto);

    // The deviations stand 7.8 mm under the notes box, as on a page whose notes fit.
    relatorio::Banda desvios;
    desvios.nome = QStringLiteral("Comentarios_D");
    desvios.altura = 7.8 + 10.0 + 100.5;
    desvios.rotulo(QStringLiteral("qrlDesviosLeg"), 1.0, 7.8, QStringLiteral("Lista de Desvios:"), titulo);
    desvios.textoRico(QStringLiteral("qrmDesvios"), 1.1, 17.8, 186.8, 100.5,
                      std::make_shared<const rtf::Documento>(rtf::dePlano(e.desvios, texto)), texto);

    r.detalhe = notas;
    r.antesDetalhe = [desvios](relatorio::Banda& b, int linha, const relatorio::InfoPagina&) {
        if (linha == 1)
            b = desvios;
    };
    return r;
}

} // namespace

DesenhoTexto desenhoComplemento()
{
    DesenhoTexto d;
    d.nome = QStringLiteral("ComplCom");
    d.titulo = QStringLiteral("Complemento Comercial");
    d.cabecalho = QStringLiteral("COMPLEMENTO COMERCIAL");
    d.fonteCabecalho = fonte(16, false, false, false, QStringLiteral("Algerian"));
    d.alturaCabecalho = 27.2;
    d.xNumero = 155.7;
    d.yNumero = 17.0;
    d.x = 9.4;
    d.y = 2.3;
    d.largura = 179.2;
    d.altura = 244.9;
    d.fonteBase = fonte(11);
    return d;
}

std::vector<DocComercial> documentosComerciais(const PartesProposta& p)
{
    std::vector<DocComercial> d;
    if (p.capaCom) d.push_back(DocComercial::Capa);
    if (p.complCom) d.push_back(DocComercial::Complemento);
    if (p.escopoForn) d.push_back(DocComercial::Escopo);
    if (p.precos) d.push_back(DocComercial::Precos);
    if (p.anexosCom) d.push_back(DocComercial::Anexos);
    if (p.garantia) d.push_back(DocComercial::Garantia);
    if (p.comentarios) d.push_back(DocComercial::Comentarios);
    return d;
}

PlanilhaPrecos calculaPlanilha(const std::vector<LinhaPrecoEntrada>& linhas, const Formato& f, bool motorSeparado,
                               const std::function<QString(const QString&)>& traduz)
{
    PlanilhaPrecos p;
    p.formato = f;

    for (const LinhaPrecoEntrada& e : linhas) {
        LinhaPreco l;
        l.item = e.item;
        l.qtd = quantidade(f, e.qtdBombas);
        l.modelo = e.modelo == kVariosModelos ? e.obs9 : e.modelo;
        l.tamanho = e.tamanho == kVariosTamanhos ? e.obs10 : e.tamanho;

        // Per-pump prices need a number of pumps; with none they stay blank.
        const std::optional<Decimal> bombas = e.qtdBombas ? decimal(*e.qtdBombas) : std::nullopt;
        const bool porBomba = bombas && !bombas->ehZero();

        Decimal t, m;
        const bool separa = motorSeparado && e.acionador && e.acionador->valorUnitario &&
                            precos::modeloComMotorAparte(e.modelo);
        if (separa) {
            const auto& a = *e.acionador;
            t = bombas.value_or(Decimal{}) * e.valorUnitLinha.value_or(Decimal{});
            // The motor as every page prints it apart, by the one rule of every page; none for the
            // client's motor or a motor of no price.
            if (precos::motorImpressoAparte(motorSeparado, e.modelo, a.motor)) {
                m = a.motor.total;
                // The motor never costs more than the line.
                if (t - m < Decimal{})
                    m = t;
                t -= m;
                l.motorQtd = a.quantidadeTexto;
                l.motorDescricao = valorImpresso(a.descricao, f, traduz);
                if (porBomba)
                    l.motorUnitario = f.dinheiro(m / *bombas);
                l.motorTotal = f.dinheiro(m);
            }
            l.total = f.dinheiro(t);
            if (porBomba)
                l.unitario = f.dinheiro(t / *bombas);
        } else {
            t = e.valorUnitario.value_or(Decimal{});
            if (e.valorUnitario)
                l.total = f.dinheiro(*e.valorUnitario);
            if (e.valorUnitLinha)
                l.unitario = f.dinheiro(*e.valorUnitLinha);
        }
        // The unit price is printed to the cent: when that times the pumps is not the total, the
        // page says so.
        if (porBomba && !l.unitario.isEmpty())
            l.arredondamento = notaTotalArredondado(separa ? t / *bombas : e.valorUnitLinha.value_or(Decimal{}), *bombas, t,
                                                    f, traduz);

        l.valor = t + m;
        l.basica = e.tipoLinha == QLatin1String("B");
        if (l.basica) {
            l.tipoItem = traduzido(traduz, QStringLiteral("Linha Básica"));
            p.totalBasico += l.valor;
        } else {
            l.tipoItem = traduzido(traduz, QStringLiteral("Alternativa do Item")) + QLatin1Char(' ') + e.linhaRefAltern;
            p.totalAlternativas += l.valor;
        }
        p.totalGeral += l.valor;
        p.linhas.push_back(std::move(l));
    }
    return p;
}

FalhaTexto gravaEscopoImpresso(const QSqlDatabase& db, const EntradaParte& e, const std::vector<DocComercial>& docs)
{
    if (!e.escopo || std::find(docs.begin(), docs.end(), DocComercial::Escopo) == docs.end())
        return FalhaTexto::Nenhuma;
    return gravaTexto(db, e.pasta, TextoProposta::EscopoFor, e.ctx.chave, *e.escopo, e.escopoLido);
}

relatorio::Documento parteComercial(const QSqlDatabase& db, const EntradaParte& e, const std::vector<DocComercial>& docs,
                                    const relatorio::Medidor* medidor)
{
    if (docs.empty())
        return {};
    std::function<QString(const QString&)> traduz = e.traduz;
    if (!traduz) {
        const std::shared_ptr<const Dicionario> dic = Dicionario::le(db);
        const quint8 idioma = e.ctx.idioma;
        traduz = [dic, idioma](const QString& t) { return dic->traduz(t, idioma); };
    }
    const ChaveProposta& chave = e.ctx.chave;
    const auto prop = db::first(db, QStringLiteral("SELECT * FROM PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?"),
                                {chave.numero, chave.versao});
    const QString nv = numeroVersao(chave);

    // Every document but the cover reads the proposal version: without it they print nothing.
    std::deque<relatorio::Relatorio> relatorios;
    for (DocComercial doc : docs) {
        if (doc != DocComercial::Capa && !prop)
            continue;
        switch (doc) {
        case DocComercial::Capa:
            relatorios.push_back(relatorioCarta(Parte::Comercial, leDadosCarta(db, chave, e.hoje, traduz),
                                                corpoCarta(e.ctx.idioma, traduz), traduz, Formato::doIdioma(e.ctx.idioma)));
            break;
        case DocComercial::Complemento:
            relatorios.push_back(
                relatorioTexto(desenhoComplemento(), textoParaImpressao(db, e.pasta, TextoProposta::ComplCom, chave), nv));
            break;
        case DocComercial::Escopo: {
            // The scope prints what its editor holds; once the job is written the road saves it
            // into its file (gravaEscopoImpresso). Without a texts folder it could not be saved:
            // nothing prints.
            std::shared_ptr<const rtf::Documento> texto;
            if (e.escopo) {
                if (e.pasta.trimmed().isEmpty())
                    throw std::runtime_error(mensagemFalhaTexto(FalhaTexto::SemPasta, TextoProposta::EscopoFor, chave)
                                                 .texto()
                                                 .toStdString());
                texto = std::make_shared<const rtf::Documento>(*e.escopo);
            } else {
                texto = textoParaImpressao(db, e.pasta, TextoProposta::EscopoFor, chave);
            }
            relatorios.push_back(relatorioTexto(desenhoEscopo(), texto, nv));
            break;
        }
        case DocComercial::Precos:
            relatorios.push_back(relatorioPrecos(std::make_shared<const DadosPrecos>(leDadosPrecos(db, e, prop, traduz))));
            break;
        case DocComercial::Anexos:
            relatorios.push_back(relatorioAnexos(e, traduz));
            break;
        case DocComercial::Garantia:
            relatorios.push_back(
                relatorioTexto(desenhoGarantia(), textoParaImpressao(db, e.pasta, TextoProposta::TermoGar, chave), nv));
            break;
        case DocComercial::Comentarios:
            relatorios.push_back(relatorioComentarios(e));
            break;
        }
    }

    std::vector<relatorio::Relatorio*> lista;
    for (relatorio::Relatorio& r : relatorios)
        lista.push_back(&r);
    relatorio::Opcoes o;
    o.traduz = traduz;
    o.medidor = medidor;
    const QString nome = docs.size() == 1 && !relatorios.empty() ? relatorios.front().titulo
                                                                 : QStringLiteral("Proposta Comercial");
    return relatorio::monta(lista, o, nome);
}

} // namespace vortiga::documentos
