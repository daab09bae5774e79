#include "scope/Submersa.h"

#include "db/Connection.h"
#include "db/Memoria.h"
#include "db/Sql.h"
#include "pricing/PrecoLinha.h"
#include "proposals/Acionador.h"
#include "proposals/Acesso.h"
#include "scope/Comum.h"
#include "scope/Motores.h"
#include "scope/PrecoTestesDesenhos.h"
#include "text/Numero.h"
#include "text/Texto.h"

#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <cmath>
#include <map>

namespace vortiga::escopo::submersa {

namespace {

const QString kFamilia = QStringLiteral("S");

// ---------------------------------------------------------------------------------------------
// The handlers of the page

void selecionaMotor(const QSqlDatabase& db, EstadoSubmersa& e)
{
    e.motor = motorSubmersa(db, e.potencia, e.partida, e.tensao);
}

// The motor a line's "MOTOR" row stored, as the save wrote it (item code, length, weight, model,
// current, efficiency, power factor), with the set's largest diameter that the line's SUBMERSA row
// keeps; what the row does not keep (the motor's size and its own cable) comes from the catalogue's
// motor of that code, when it has one.
MotorSubmersa motorGuardado(const QSqlDatabase& db, const QSqlRecord& r, const QString& diametro)
{
    MotorSubmersa m;
    m.codigo = db::text(r, QStringLiteral("CODIGO_SYMIX"));
    if (!m.codigo.isEmpty())
        if (const auto c = db::first(db,
                                     QStringLiteral("SELECT MOTOR_TAMANHO, QUANT_CABOS, BITOLA_CABOS, COMPR_CABOS FROM MOTOR_SUBMERSA "
                                                    "WHERE COD_SYMIX_MOTOR = ? ORDER BY POTENCIA_MOTOR, ") +
                                         db::ordemBytes(db, QStringLiteral("METODO_PARTIDA, TENSAO_MOTOR")),
                                     {m.codigo})) {
            m.tamanho = db::text(*c, QStringLiteral("MOTOR_TAMANHO"));
            m.quantCabos = textoNumero(c->value(1));
            m.bitolaCabos = textoNumero(c->value(2));
            m.comprCabos = textoNumero(c->value(3));
        }
    const auto ca = &LinhasGravadas::ca;
    m.comprimento = ca(r, 1);
    m.peso = ca(r, 2);
    m.modelo = ca(r, 6);
    m.corrente = ca(r, 7);
    m.rendimento = ca(r, 8);
    m.fatorPotencia = ca(r, 9);
    m.diametro = diametro;
    return m;
}

void cargaTensao(const QSqlDatabase& db, EstadoSubmersa& e)
{
    e.tensoes = tensoesMotor(db);
    e.tensao.clear();
}

// "Incluso" fills the quantity with "0" when empty. A supply turned "Não incluso" keeps what was typed
// for it: its fields are disabled and not saved while it is left out, and turning it back includes it
// as it was.
void quantidadeInicial(bool incluso, QString& quantidade)
{
    if (incluso && quantidade.trimmed().isEmpty())
        quantidade = QStringLiteral("0");
}

void regraAbracadeiras(EstadoSubmersa& e) { quantidadeInicial(e.abracadeiras.incluso, e.abracadeiras.quantidade); }

void regraPresilhas(EstadoSubmersa& e) { quantidadeInicial(e.presilhas.incluso, e.presilhas.quantidade); }

void regraCabo(EstadoSubmersa& e)
{
    CaboAdicional& c = e.cabo;
    quantidadeInicial(c.incluso, c.quantidade);
    if (c.incluso && c.bitola.trimmed().isEmpty())
        c.bitola = e.motor.bitolaCabos; // the motor cable's gauge
}

void regraEmenda(EstadoSubmersa& e) { quantidadeInicial(e.emenda.incluso, e.emenda.quantidade); }

void regraRele(EstadoSubmersa& e) { quantidadeInicial(e.rele.incluso, e.rele.quantidade); }

void regraEletrodos(EstadoSubmersa& e) { quantidadeInicial(e.eletrodos.incluso, e.eletrodos.quantidade); }

void regraFio(EstadoSubmersa& e) { quantidadeInicial(e.fio.incluso, e.fio.quantidade); }

} // namespace

// ---------------------------------------------------------------------------------------------

const QStringList& metodosPartida()
{
    static const QStringList l{QStringLiteral("AUTOTRANSFORMADA"), QStringLiteral("DIRETA"), QStringLiteral("ESTRELA/TRIANGULO")};
    return l;
}

QString textoPartida(MetodoPartida m)
{
    switch (m) {
    case MetodoPartida::Autotransformada: return metodosPartida().at(0);
    case MetodoPartida::Direta: return metodosPartida().at(1);
    case MetodoPartida::EstrelaTriangulo: return metodosPartida().at(2);
    case MetodoPartida::Nenhum: break;
    }
    return {};
}

MetodoPartida partidaDe(const QString& texto)
{
    const QString& t = texto;
    if (mesmoCodigo(t, metodosPartida().at(0)))
        return MetodoPartida::Autotransformada;
    if (mesmoCodigo(t, metodosPartida().at(1)))
        return MetodoPartida::Direta;
    if (mesmoCodigo(t, metodosPartida().at(2)))
        return MetodoPartida::EstrelaTriangulo;
    return MetodoPartida::Nenhum;
}

QString textoPartida(const EstadoSubmersa& e)
{
    if (e.partida == MetodoPartida::Nenhum)
        return partidaDe(e.partidaGuardada) == MetodoPartida::Nenhum ? e.partidaGuardada : QString();
    return mesmoCodigo(e.partidaGuardada, textoPartida(e.partida)) ? e.partidaGuardada : textoPartida(e.partida);
}

EstadoSubmersa estadoInicial()
{
    return EstadoSubmersa{};
}

void zeraCampos(EstadoSubmersa& e)
{
    e.potenciaAbsorvida.clear();
    e.frequencia.clear();
    e.rotacao.clear();
    e.potencia.clear();
    e.partida = MetodoPartida::Nenhum;
    e.partidaGuardada.clear();
    e.tensao.clear();
    e.motor = {};
    e.abracadeiras = {};
    e.presilhas = {};
    e.cabo = {};
    e.emenda = {};
    e.rele = {};
    e.eletrodos = {};
    e.fio = {};
    e.supervisao = e.testes = e.desenhos = false;
    e.outros = {};
    // The speed and powers of the line are gone: a save waits for a line chosen again.
    e.linhaCarregada = false;
}

// ---------------------------------------------------------------------------------------------
// Lists

QStringList listaPropostas(const QSqlDatabase& db, const Autor& autor, const QString& somente)
{
    return escopo::listaPropostas(db, autor, somente, false);
}

CabecalhoSubmersa cabecalho(const QSqlDatabase& db, const Autor& autor, const QString& numero, const QString& versao)
{
    const CabecalhoProposta c = escopo::cabecalho(db, autor, numero, versao); // the read rights
    CabecalhoSubmersa r;
    r.cliente = c.cliente;
    r.moeda = c.moeda;
    r.unidadePotencia = c.unidadePotencia;
    for (size_t i = 0; i < c.linhas.size(); ++i)
        r.linhas.push_back({c.linhas[i], c.familias.value(qsizetype(i))});
    return r;
}

// ---------------------------------------------------------------------------------------------
// Rules and look-ups

namespace {

// The catalogue's powers of the size's motors at the speed from the power on; none without both.
std::optional<db::Leitura> leituraPotencias(const QString& modelo, const QString& tamanho, const QString& rotacao,
                                            const QString& potencia)
{
    const std::optional<double> r = numeroLido(rotacao);
    const std::optional<double> p = numeroLido(potencia);
    if (!r || !p)
        return std::nullopt;
    return db::doCatalogo(QStringLiteral("SELECT DISTINCT POTENCIA_NOMINAL FROM BOMBA_MOTORSUB WHERE MODELO = ? AND "
                                         "TAMANHO = ? AND ROTACAO = ? AND POTENCIA_NOMINAL >= ?"),
                          {modelo, tamanho, *r, *p});
}

db::Leitura leituraTensoes() { return db::doCatalogo(QStringLiteral("SELECT DISTINCT TENSAO_MOTOR FROM MOTOR_SUBMERSA")); }

db::Leitura leituraOutros()
{
    return db::doCatalogo(QStringLiteral("SELECT ACESSORIO_PARA_BOMBA FROM ACESSORIOS_POSSIVEIS_BOMBA WHERE TIPO_DATASHEET = ?"),
                          {kFamilia});
}

} // namespace

QStringList potenciasMotor(const QSqlDatabase& db, const QString& modelo, const QString& tamanho, const QString& rotacao,
                           const QString& potenciaAbsorvida)
{
    const std::optional<db::Leitura> leitura = leituraPotencias(modelo, tamanho, rotacao, potenciaAbsorvida);
    if (!leitura)
        return {};
    // The catalogue's, read once for the session for these values.
    QStringList l;
    for (const QSqlRecord& m : db::leCatalogo(db, leitura->sql, leitura->valores))
        l << textoNumero(m.value(0));
    ordena(l);
    return l;
}

QString potenciaMinimaMotor(const LinhaSubmersa& l)
{
    const std::optional<double> absorvida = numeroLido(l.potenciaAbsorvida);
    const std::optional<double> finalCurva = numeroLido(l.potenciaFinalCurva);
    return absorvida && finalCurva && *finalCurva > *absorvida ? l.potenciaFinalCurva : l.potenciaAbsorvida;
}

Mensagem motivoSemPotencias(const EstadoSubmersa& e)
{
    if (!e.linhaCarregada)
        return {};
    if (e.potencias.isEmpty()) {
        const LinhaSubmersa& l = e.linha;
        if (!numeroLido(l.rotacao) || !numeroLido(l.potenciaAbsorvida))
            return Mensagem("A linha não tem rotação ou potência absorvida");
        const Mensagem daRotacao =
            motor::motivoDaRotacaoCatalogo(l.modelo, l.tamanho, l.rotacao, l.frequencia, l.rotacaoCatalogo, l.motoresNaRotacao);
        if (!daRotacao.vazia())
            return daRotacao;
        if (potenciaMinimaMotor(e.linha) == e.linha.potenciaFinalCurva)
            return Mensagem("Nenhuma potência de motor para esta bomba e rotação não abaixo da potência final de curva");
        return Mensagem("Nenhuma potência de motor para esta bomba, rotação e potência absorvida");
    }
    // A motor chosen below the power at the end of the curve (one the line stored) is named so.
    const std::optional<double> escolhida = numeroLido(e.potencia);
    const std::optional<double> finalCurva = numeroLido(e.linha.potenciaFinalCurva);
    if (escolhida && finalCurva && *escolhida < e.fatorPotencia * *finalCurva)
        return Mensagem("O motor de %1 está abaixo da potência final de curva de %2")
            .arg(e.potencia.trimmed() + QLatin1Char(' ') + propostas::kUnidadePotenciaCatalogo)
            .arg(numero::mostra(e.fatorPotencia * *finalCurva, 2) + QLatin1Char(' ') + propostas::kUnidadePotenciaCatalogo);
    return {};
}

QStringList tensoesMotor(const QSqlDatabase& db)
{
    // Read once for the session.
    QStringList l = db::colunaDoCatalogo(db, leituraTensoes().sql);
    ordena(l);
    return l;
}

MotorSubmersa motorSubmersa(const QSqlDatabase& db, const QString& potencia, MetodoPartida partida, const QString& tensao)
{
    MotorSubmersa m;
    const std::optional<double> p = numeroLido(potencia);
    if (!p || partida == MetodoPartida::Nenhum || tensao.trimmed().isEmpty())
        return m;
    const auto r = db::first(db,
                             QStringLiteral("SELECT * FROM MOTOR_SUBMERSA WHERE POTENCIA_MOTOR = ? AND METODO_PARTIDA = ? "
                                            "AND TENSAO_MOTOR = ?"),
                             {*p, textoPartida(partida), tensao});
    if (!r || r->value(QStringLiteral("POTENCIA_MOTOR")).isNull())
        return m;
    auto col = [&](const char* nome) { return textoNumero(r->value(QLatin1String(nome))); };
    m.modelo = db::text(*r, QStringLiteral("MOTOR_MODELO"));
    m.tamanho = db::text(*r, QStringLiteral("MOTOR_TAMANHO"));
    m.quantCabos = col("QUANT_CABOS");
    m.bitolaCabos = col("BITOLA_CABOS");
    m.comprCabos = col("COMPR_CABOS");
    m.codigo = db::text(*r, QStringLiteral("COD_SYMIX_MOTOR"));
    m.diametro = col("DIA_MOTOR");
    m.comprimento = col("COMPRIM_TOTAL");
    m.peso = col("MOTSUB_PESO");
    m.corrente = col("CORRENTE_NOMINAL");
    m.rendimento = col("RENDIMENTO_4_4");
    m.fatorPotencia = col("FATOR_POT_4_4");
    return m;
}

QString enrolamento(const QString& tensao, MetodoPartida partida)
{
    const QString t = tensao.trimmed();
    const bool estrela = partida == MetodoPartida::EstrelaTriangulo;
    const bool direta = partida == MetodoPartida::Direta || partida == MetodoPartida::Autotransformada;
    if (t == QLatin1String("230T"))
        return direta ? QStringLiteral("220/380V") : estrela ? QStringLiteral("254/440V") : QString();
    if (t == QLatin1String("380T"))
        return direta ? QStringLiteral("220/380V") : estrela ? QStringLiteral("380/660V") : QString();
    if (t == QLatin1String("440T"))
        return direta ? QStringLiteral("254/440V") : QString();
    return {};
}

std::optional<int> comprimentoConjunto(const QString& comprBomba, const QString& comprMotor)
{
    int total = 0;
    if (!comprBomba.trimmed().isEmpty()) {
        const std::optional<int> b = lerInteiro(comprBomba);
        if (!b)
            return std::nullopt;
        total = *b;
    }
    if (!comprMotor.trimmed().isEmpty()) {
        const std::optional<int> m = lerInteiro(comprMotor);
        if (!m)
            return std::nullopt;
        total += *m;
    }
    return total;
}

QStringList outrosAcessorios(const QSqlDatabase& db)
{
    // Read once for the session.
    const db::Leitura leitura = leituraOutros();
    QStringList l = db::colunaDoCatalogo(db, leitura.sql, leitura.valores);
    ordena(l);
    return l;
}

// ---------------------------------------------------------------------------------------------
// Changes and enabling

void aplica(const QSqlDatabase& db, EstadoSubmersa& e, Mudanca m)
{
    switch (m) {
    case Mudanca::Potencia:
        cargaTensao(db, e);
        selecionaMotor(db, e);
        break;
    case Mudanca::Partida:
    case Mudanca::Tensao: selecionaMotor(db, e); break;
    case Mudanca::Abracadeiras: regraAbracadeiras(e); break;
    case Mudanca::Presilhas: regraPresilhas(e); break;
    case Mudanca::Cabo: regraCabo(e); break;
    case Mudanca::Emenda: regraEmenda(e); break;
    case Mudanca::Rele: regraRele(e); break;
    case Mudanca::Eletrodos: regraEletrodos(e); break;
    case Mudanca::Fio: regraFio(e); break;
    }
}

Habilitacao habilitacao(const EstadoSubmersa& e)
{
    Habilitacao h;
    h.abracadeiras = e.abracadeiras.incluso;
    h.presilhas = e.presilhas.incluso;
    h.cabo = e.cabo.incluso;
    h.emenda = e.emenda.incluso;
    h.rele = e.rele.incluso;
    h.eletrodos = e.eletrodos.incluso;
    h.fio = e.fio.incluso;
    const bool projetista = modoProjetista(e.linha.chave.numero);
    h.testesDesenhos = !projetista;
    h.ocultaPcqDesenhos = projetista;
    h.ocultaPrecoExcluir = projetista;
    h.pcq = e.testes && !projetista;
    h.botaoDesenhos = e.desenhos && !projetista;
    h.definirPrecos = e.linhaCarregada;
    h.gravar = e.linhaCarregada && e.linha.temFolha;
    return h;
}

// ---------------------------------------------------------------------------------------------
// The load

Carga carregaLinha(const QSqlDatabase& db, const Autor& autor, const QString& numero, const QString& versao, int linha)
{
    Carga c;
    EstadoSubmersa& e = c.estado;
    zeraCampos(e);
    LinhaSubmersa& l = e.linha;
    l.chave = {numero, versao, linha, {}};
    // The line's own rows, its family row, what the page read of them and the catalogue's lists of
    // every line (voltages, other accessories): one round trip.
    const LeituraDaLinha lida = leLinhaDaPagina(db, l.chave, formaDaLinha(db, QStringLiteral("S")), {leituraTensoes(), leituraOutros()});
    exigeLeituraDaLinha(db, autor, l.chave, lida, l.cliente, l.moeda);
    e.lido = lida.lido;

    const QSqlRecord lp = leLinhaProposta(lida.linha, l.chave);
    l.tipoSelecao = db::text(lp, QStringLiteral("TIPO_SELECAO")).trimmed();
    l.chave.tipoDatasheet = db::text(lp, QStringLiteral("TIPO_DATASHEET")).trimmed();
    if (foraDoVortiga(lp)) {
        c.resultado = ResultadoCarga::ForaDoVortiga;
        c.aviso = avisoForaDoVortiga();
        return c;
    }
    if (l.chave.tipoDatasheet != kFamilia) {
        c.resultado = ResultadoCarga::OutraFamilia;
        c.aviso = Mensagem("TipoDataSheet não é Submersa.");
        return c;
    }
    if (linhaDePacote(kFamilia, db::text(lp, QStringLiteral("MODELO")))) {
        c.resultado = ResultadoCarga::Pacote;
        c.aviso = avisoPacote(linha);
        return c;
    }
    auto numeroGuardado = [&](const char* col) { return numeroDaLinha(lp, col, l.chave); };
    auto guardado = [&](const char* col) -> QString {
        const std::optional<double> v = numeroGuardado(col);
        return v ? numero::mostra(*v) : QString();
    };
    l.tag = db::text(lp, QStringLiteral("TAG"));
    l.modelo = db::text(lp, QStringLiteral("MODELO"));
    l.tamanho = db::text(lp, QStringLiteral("TAMANHO"));
    l.combMatl = db::text(lp, QStringLiteral("COMB_MATLS"));
    l.frequencia = db::text(lp, QStringLiteral("FREQUENCIA")).trimmed();
    l.qtdBombas = guardado("QTD_BOMBAS");
    l.rotacao = guardado("ROTACAO_NOMINAL");
    l.potenciaAbsorvida = guardado("POTENCIA_ABSORVIDA_NOMINAL");
    l.potenciaFinalCurva = guardado("POTENCIA_FINAL_CURVA");
    l.temperatura = static_cast<int>(std::trunc(numeroGuardado("TEMPERATURA_OPERACAO").value_or(0)));

    e.frequencia = l.frequencia;
    e.rotacao = l.rotacao;
    // The powers shown to the hundredth, as the pages print a line's powers ("4,20 kW" beside
    // "3,25 kW"); the line keeps every digit it holds for the floor of the motor list.
    auto duasCasas = [&](const char* col) -> QString {
        const std::optional<double> v = numeroGuardado(col);
        return v ? numero::mostra(*v, 2) : QString();
    };
    e.potenciaAbsorvida = duasCasas("POTENCIA_ABSORVIDA_NOMINAL");
    e.potenciaFinalCurva = duasCasas("POTENCIA_FINAL_CURVA");
    // The motors offered for the power the line keeps in its proposal's unit, in the catalogue's
    // unit the list shows: its absorbed power, or its power at the end of the curve when that is
    // larger (the pump may run out to it, and no smaller motor carries it).
    const motor::PotenciasDaLinha potenciasLinha = motor::potenciasDaProposta(db, lida.proposta);
    e.fatorPotencia = potenciasLinha.fator;
    // The size's motors are kept by the catalogue speed of its curves: the line's speed (2850 rpm at
    // 50 Hz) belongs to one (2900 rpm), at which they are listed.
    l.rotacaoCatalogo = motor::rotacaoCatalogoDaLinha(db, l.modelo, l.rotacao, l.frequencia);
    const QString rotacaoCatalogo = l.rotacaoCatalogo > 0 ? QString::number(l.rotacaoCatalogo) : QString();
    const QString potenciaMinima = potenciasLinha.noCatalogoTexto(potenciaMinimaMotor(l));
    {
        // Both lists of the size's powers in one round trip (kept for the session).
        QList<db::Leitura> potencias;
        for (const QString& desde : {QStringLiteral("0"), potenciaMinima})
            if (const std::optional<db::Leitura> p = leituraPotencias(l.modelo, l.tamanho, rotacaoCatalogo, desde))
                potencias << *p;
        db::leJuntos(db, potencias);
    }
    l.motoresNaRotacao = !potenciasMotor(db, l.modelo, l.tamanho, rotacaoCatalogo, QStringLiteral("0")).isEmpty();
    e.potencias = potenciasMotor(db, l.modelo, l.tamanho, rotacaoCatalogo, potenciaMinima);
    e.tensoes = tensoesMotor(db);

    // The family row: starting method and voltage, each chosen when its list offers it.
    const std::optional<QSqlRecord>& folha = lida.familia;
    l.temFolha = folha.has_value();
    if (folha) {
        e.partidaGuardada = db::text(*folha, QStringLiteral("METODO_PARTIDA_SUBSA"));
        e.partida = partidaDe(e.partidaGuardada);
        // A stored voltage the catalogue no longer lists stays chosen, so that the line is saved
        // again as it was.
        e.tensao = db::text(*folha, QStringLiteral("TENSAO_OPERACAO_SUBSA")).trimmed();
        garanteNaLista(e.tensoes, e.tensao);
    }

    // The line's rows of letter "S" by key word.
    const LinhasGravadas linhas(lida.acessorios, kFamilia);
    auto linhaDe = [&](const char* chave) { return linhas.linha(chave); };
    const auto ca = &LinhasGravadas::ca;
    auto incluso = [&](const QSqlRecord& r) { return mesmoCodigo(ca(r, 1), QStringLiteral("INCLUSO")); };
    // What the page's fields show: the stored numbers in the interface language.
    auto quantidade = [](const QSqlRecord& r) { return textoMostrado(r.value(QStringLiteral("QUANTIDADE"))); };
    auto mostrado = [&](const QSqlRecord& r, int n) { return escopo::numeroMostrado(ca(r, n)); };

    if (const auto r = linhaDe("MOTOR")) {
        // The stored power stays chosen even when the size's list no longer holds it.
        e.potencia = ca(*r, 3);
        garanteNaLista(e.potencias, e.potencia);
        if (!ca(*r, 5).isEmpty())
            e.rotacao = ca(*r, 5);
        // A motor the row names stays the line's motor, with the dimensions it gave, also when the
        // catalogue no longer has it for the power, starting method and voltage: only a change of
        // one of them looks the motor up again. A row that names none takes the catalogue's.
        const MotorSubmersa guardado =
            motorGuardado(db, *r, folha ? db::text(*folha, QStringLiteral("DIAM_MAX_CONJ_SUBSA")) : QString());
        if (!guardado.codigo.isEmpty() || !guardado.modelo.isEmpty())
            e.motor = guardado;
        else
            selecionaMotor(db, e);
    } else {
        selecionaMotor(db, e);
    }
    // A supply group comes back with its fields when its row says "INCLUSO".
    if (const auto r = linhaDe("BRACADEIRA"); r && incluso(*r))
        e.abracadeiras = {true, quantidade(*r), mostrado(*r, 2)};
    if (const auto r = linhaDe("PRESILHA"); r && incluso(*r))
        e.presilhas = {true, quantidade(*r)};
    if (const auto r = linhaDe("SUPMONTAGEM"))
        e.supervisao = incluso(*r);
    if (const auto r = linhaDe("CABO"); r && incluso(*r))
        e.cabo = {true, quantidade(*r), ca(*r, 2), mostrado(*r, 3)};
    if (const auto r = linhaDe("EMENDA"); r && incluso(*r))
        e.emenda = {true, quantidade(*r), ca(*r, 2)};
    if (const auto r = linhaDe("RELE"); r && incluso(*r))
        e.rele = {true, quantidade(*r), mostrado(*r, 2), mostrado(*r, 3)};
    if (const auto r = linhaDe("ELETRODO"); r && incluso(*r))
        e.eletrodos = {true, quantidade(*r)};
    if (const auto r = linhaDe("FIO PARA ELETRODO"); r && incluso(*r))
        e.fio = {true, quantidade(*r), ca(*r, 2)};
    if (const auto r = linhaDe("TESTES E ENSAIOS"))
        e.testes = mesmoCodigo(ca(*r, 1), QStringLiteral("COM"));
    if (const auto r = linhaDe("DESENHOS"))
        e.desenhos = mesmoCodigo(ca(*r, 1), QStringLiteral("COM"));
    const char* const outros[] = {"OUTROS1", "OUTROS2"};
    for (size_t i = 0; i < e.outros.size(); ++i)
        if (const auto r = linhaDe(outros[i]))
            e.outros[i] = {db::text(*r, QStringLiteral("DESCRICAO")), db::text(*r, QStringLiteral("CODIGO_SYMIX"))};

    e.outrosOferecidos = outrosAcessorios(db);
    e.linhaCarregada = true;
    return c;
}

void gravaNaSessao(const LinhaSubmersa& l, Sessao& s)
{
    s.Num_Proposta_Atual = l.chave.numero;
    s.Versao_Proposta_Atual = l.chave.versao;
    s.Linha_Proposta_Atual = l.chave.linha > 0 ? QString::number(l.chave.linha) : QString();
    s.Tipo_Datasheet_Atual = kFamilia;
    s.Modelo_Atual = l.modelo;
    s.Tamanho_Atual = l.tamanho;
    s.Temperatura_Atual = QString::number(l.temperatura);
    s.Comb_Matl_Atual = l.combMatl;
    s.Frequencia_Atual = l.frequencia;
    s.Moeda_Proposta = l.moeda;
    s.Qtd_Bombas_Atual = l.qtdBombas;
    s.Tag_Atual = l.tag;
}

// ---------------------------------------------------------------------------------------------
// Save

namespace {

struct Campo {
    bool incluso;
    const QString* valor;
    const char* nome;
};

// What the save reads of the catalogue for the line: the pump's item code, length and weight.
struct DadosBomba {
    QString codigo, comprimento, peso;
};

DadosBomba dadosBomba(const QSqlDatabase& db, const LinhaSubmersa& l)
{
    DadosBomba b;
    // The catalogue's pump and construction rows, in one round trip (kept for the session).
    const db::Leitura codigo = db::doCatalogo(
        QStringLiteral("SELECT COD_SYMIX_BOMBA FROM BOMBA_SYMIX WHERE MODELO = ? AND TAMANHO = ? AND COMB_MATL = ? ORDER BY ") +
            db::ordemBytes(db, QStringLiteral("FASES_MOTOR, VOLTAGEM_MOTOR, COD_SYMIX_BOMBA")),
        {l.modelo, l.tamanho, l.combMatl});
    const db::Leitura construtivo = db::doCatalogo(
        QStringLiteral("SELECT COMPRIM_TOTAL_CON, CONSTRUTIVOS_PESO FROM CONSTRUTIVOS WHERE MODELO = ? AND TAMANHO = ?"),
        {l.modelo, l.tamanho});
    const std::vector<db::Linhas> lidas = db::leJuntos(db, {codigo, construtivo});
    b.codigo = lidas[0].empty() ? QString() : lidas[0].front().value(0).toString();
    const std::optional<QSqlRecord> c = lidas[1].empty() ? std::nullopt : std::optional<QSqlRecord>(lidas[1].front());
    if (c) {
        b.comprimento = textoNumero(c->value(0));
        b.peso = textoNumero(c->value(1));
    }
    return b;
}

struct Linhas {
    std::vector<Reg_Aces> regs;
    QStringList semPreco;
};

Linhas montaLinhas(const QSqlDatabase& db, const EstadoSubmersa& e, const DadosBomba& bomba)
{
    const LinhaSubmersa& l = e.linha;
    const QString Q = l.qtdBombas;
    const QString moeda = l.moeda;
    Linhas out;
    auto novo = [](const char* chave) {
        Reg_Aces r;
        Inic_Reg_Aces(r);
        r.ACESSORIO_PARA_BOMBA = QString::fromUtf8(chave);
        return r;
    };
    // An item of the maker's the page chose from the catalogue: priced with the other rows' in one
    // read of the catalogue (Busca_Precos), once they are all made.
    auto catalogo = [&](Reg_Aces& r, const QString& codigo, const Mensagem& semCodigo = {}) {
        precoAdiadoDoCatalogo(r, codigo, semCodigo);
    };
    {
        Reg_Aces r = novo("MOTOR");
        r.QUANTIDADE = Q;
        QStringList motor;
        if (!e.potencia.trimmed().isEmpty())
            motor << e.potencia.trimmed() + QLatin1Char(' ') + propostas::kUnidadePotenciaCatalogo;
        for (const QString& t : {textoPartida(e), e.tensao.trimmed()})
            if (!t.trimmed().isEmpty())
                motor << t.trimmed();
        // A choice left empty (the voltage, emptied by a change of power) is what is missing, not a
        // motor the catalogue lacks.
        std::vector<const char*> faltam;
        if (e.potencia.trimmed().isEmpty())
            faltam.push_back("a potência");
        if (textoPartida(e).trimmed().isEmpty())
            faltam.push_back("a partida");
        if (e.tensao.trimmed().isEmpty())
            faltam.push_back("a tensão");
        Mensagem semMotor = Mensagem("o catálogo não tem o motor escolhido (%1)").arg(motor.join(QStringLiteral(", ")));
        if (motor.isEmpty()) {
            semMotor = Mensagem("nenhum motor do catálogo escolhido");
        } else if (!faltam.empty()) {
            Mensagem quais = Mensagem("%1").termo(QString::fromUtf8(faltam.front()));
            if (faltam.size() == 2)
                quais = Mensagem("%1 e %2").termo(QString::fromUtf8(faltam[0])).termo(QString::fromUtf8(faltam[1]));
            semMotor = Mensagem("falta escolher %1 do motor (%2)").parte(quais).arg(motor.join(QStringLiteral(", ")));
        }
        catalogo(r, e.motor.codigo, semMotor);
        r.CA1 = e.motor.comprimento;
        r.CA2 = e.motor.peso;
        r.CA3 = e.potencia;
        r.CA5 = e.rotacao;
        r.CA6 = e.motor.modelo;
        r.CA7 = e.motor.corrente;
        r.CA8 = e.motor.rendimento;
        r.CA9 = e.motor.fatorPotencia;
        out.regs.push_back(r);
    }
    {
        Reg_Aces r = novo("BOMBA");
        r.QUANTIDADE = Q;
        catalogo(r, bomba.codigo,
                 Mensagem("o catálogo não tem a bomba %1 %2 nos materiais %3").arg(l.modelo).arg(l.tamanho).arg(l.combMatl));
        r.CA1 = bomba.comprimento;
        r.CA2 = bomba.peso;
        out.regs.push_back(r);
    }
    auto inclusa = [&](const char* chave, const QString& quantidade) {
        Reg_Aces r = novo(chave);
        r.QUANTIDADE = numeroGuardado(quantidade);
        r.origemQuantidade = OrigemQuantidade::Digitada;
        r.CA1 = QStringLiteral("INCLUSO");
        return r;
    };
    if (e.abracadeiras.incluso) {
        Reg_Aces r = inclusa("BRACADEIRA", e.abracadeiras.quantidade);
        r.CA2 = numeroGuardado(e.abracadeiras.diametro);
        out.regs.push_back(r);
    }
    if (e.presilhas.incluso)
        out.regs.push_back(inclusa("PRESILHA", e.presilhas.quantidade));
    if (e.cabo.incluso) {
        Reg_Aces r = inclusa("CABO", e.cabo.quantidade);
        r.CA2 = e.cabo.bitola;
        r.CA3 = numeroGuardado(e.cabo.comprimento);
        out.regs.push_back(r);
    }
    if (e.supervisao) {
        Reg_Aces r = inclusa("SUPMONTAGEM", Q);
        r.origemQuantidade = OrigemQuantidade::Bombas;
        r.DESCRICAO = QStringLiteral("Supervisão de Montagem/Hora");
        out.regs.push_back(r);
    }
    if (e.emenda.incluso) {
        Reg_Aces r = inclusa("EMENDA", e.emenda.quantidade);
        r.CA2 = e.emenda.tipo;
        out.regs.push_back(r);
    }
    if (e.rele.incluso) {
        Reg_Aces r = inclusa("RELE", e.rele.quantidade);
        r.CA2 = numeroGuardado(e.rele.voltagem);
        r.CA3 = numeroGuardado(e.rele.frequencia);
        out.regs.push_back(r);
    }
    if (e.eletrodos.incluso)
        out.regs.push_back(inclusa("ELETRODO", e.eletrodos.quantidade));
    if (e.fio.incluso) {
        Reg_Aces r = inclusa("FIO PARA ELETRODO", e.fio.quantidade);
        r.CA2 = e.fio.bitola;
        out.regs.push_back(r);
    }
    ChaveLinha chave = l.chave;
    chave.tipoDatasheet = kFamilia;
    const Companheiros companheiros = precoCompanheiros(db, chave, moeda, l.modelo, e.testes, e.desenhos);
    if (e.testes) {
        Reg_Aces r = linhaDoCompanheiro(kFamilia, TipoCompanheiro::Testes, Q);
        const PrecoItens& t = companheiros.testes;
        r.VALOR_UNITARIO = t.total.textoCurto();
        out.semPreco << t.semPreco;
        out.regs.push_back(r);
    }
    if (e.desenhos) {
        Reg_Aces r = linhaDoCompanheiro(kFamilia, TipoCompanheiro::Desenhos, Q);
        const PrecoItens& d = companheiros.desenhos;
        r.VALOR_UNITARIO = d.total.textoCurto();
        out.semPreco << d.semPreco;
        out.regs.push_back(r);
    }
    {
        Reg_Aces r = novo("SERVICO CONJUGACAO");
        r.QUANTIDADE = Q;
        r.DESCRICAO = QStringLiteral("Serviços de Conjugação");
        out.regs.push_back(r);
    }
    const char* const outros[] = {"OUTROS1", "OUTROS2"};
    for (size_t i = 0; i < e.outros.size(); ++i) {
        const OutroSubmersa& o = e.outros[i];
        if (o.descricao.trimmed().isEmpty())
            continue;
        Reg_Aces r = novo(outros[i]);
        r.QUANTIDADE = QStringLiteral("1");
        r.origemQuantidade = OrigemQuantidade::Conjunto;
        r.DESCRICAO = o.descricao;
        r.CODIGO_SYMIX = o.codigo;
        out.regs.push_back(r);
    }
    Busca_Precos(db, out.regs, moeda);
    return out;
}

// The set length of the save, or EntradaInvalida naming the length that is not a whole number.
int comprimentoGravado(const DadosBomba& bomba, const MotorSubmersa& motor)
{
    if (const std::optional<int> c = comprimentoConjunto(bomba.comprimento, motor.comprimento))
        return *c;
    const bool bombaRuim = !bomba.comprimento.trimmed().isEmpty() && !lerInteiro(bomba.comprimento);
    const QString valor = bombaRuim ? bomba.comprimento : motor.comprimento;
    const QString campo = bombaRuim ? QStringLiteral("Comprimento da bomba") : QStringLiteral("Comprimento do motor");
    throw EntradaInvalida(campo, Mensagem("O comprimento \"%1\" (%2) não é um número inteiro: nada foi gravado.").arg(valor).termo(campo));
}

} // namespace

std::vector<CampoNumero> numeros(const EstadoSubmersa& e)
{
    // A supply not included is not written: its fields are not read.
    const numero::Campo inteiro = numero::Campo::inteiro();
    const numero::Campo decimal = numero::Campo::decimal();
    return {
        {&e.abracadeiras.quantidade, "eBra_Qtd", "Qtde (Abraçadeiras)", inteiro, e.abracadeiras.incluso},
        {&e.abracadeiras.diametro, "eBra_Dia", "Diâmetro (Abraçadeiras)", decimal, e.abracadeiras.incluso},
        {&e.presilhas.quantidade, "ePre_Qtd", "Qtde (Presilhas de Fixação)", inteiro, e.presilhas.incluso},
        {&e.cabo.quantidade, "eCab_Qtd", "Qtde (Cabo Adicional)", inteiro, e.cabo.incluso},
        {&e.cabo.comprimento, "eCab_Compr", "Comprimento (Cabo Adicional)", decimal, e.cabo.incluso},
        {&e.emenda.quantidade, "eEme_Qtd", "Qtde (Emenda para Cabo)", inteiro, e.emenda.incluso},
        {&e.rele.quantidade, "eRel_Qtd", "Qtde (Relé de Nível)", inteiro, e.rele.incluso},
        {&e.rele.voltagem, "eRel_Vol", "Voltagem (Relé de Nível)", decimal, e.rele.incluso},
        {&e.rele.frequencia, "eRel_Fre", "Frequência (Relé de Nível)", decimal, e.rele.incluso},
        {&e.eletrodos.quantidade, "eEle_Qtd", "Qtde (Eletrodos de Contato)", inteiro, e.eletrodos.incluso},
        {&e.fio.quantidade, "eFio_Qtd", "Qtde (Fio para Eletrodos)", inteiro, e.fio.incluso},
    };
}

void verificaEntradas(const EstadoSubmersa& e)
{
    // Every typed number through the one reader, then the quantities of the included groups, which
    // count rows: a whole number of 1 or more.
    exigeNumeros(numeros(e));
    const Campo campos[] = {
        {e.abracadeiras.incluso, &e.abracadeiras.quantidade, "Qtde (Abraçadeiras)"},
        {e.presilhas.incluso, &e.presilhas.quantidade, "Qtde (Presilhas de Fixação)"},
        {e.cabo.incluso, &e.cabo.quantidade, "Qtde (Cabo Adicional)"},
        {e.emenda.incluso, &e.emenda.quantidade, "Qtde (Emenda para Cabo)"},
        {e.rele.incluso, &e.rele.quantidade, "Qtde (Relé de Nível)"},
        {e.eletrodos.incluso, &e.eletrodos.quantidade, "Qtde (Eletrodos de Contato)"},
        {e.fio.incluso, &e.fio.quantidade, "Qtde (Fio para Eletrodos)"},
    };
    for (const Campo& c : campos)
        if (c.incluso)
            exigeQuantidade(*c.valor, QString::fromUtf8(c.nome));
}

std::vector<Reg_Aces> linhasAcessorio(const QSqlDatabase& db, const EstadoSubmersa& e)
{
    return montaLinhas(db, e, dadosBomba(db, e.linha)).regs;
}

Gravacao grava(const QSqlDatabase& db, const Autor& autor, const EstadoSubmersa& estado)
{
    db::Transaction t(db);
    Gravacao g = gravaNaTransacao(db, autor, estado);
    t.commit();
    return g;
}

Gravacao gravaNaTransacao(const QSqlDatabase& db, const Autor& autor, const EstadoSubmersa& estado)
{
    const ChaveLinha& chave = estado.linha.chave;
    if (!estado.linhaCarregada || chave.numero.isEmpty() || chave.linha <= 0)
        throw db::DbError(Mensagem("DataSheet da Proposta Inexistente!"));
    verificaEntradas(estado);

    // The line, its row locked, with its proposal, its rows and its family row: one read.
    const LidoDaLinha& lido = lidoDaPagina(estado.lido);
    const LinhaDoEscopo lidaAgora = leParaAlterar(db, autor, chave).agora;
    const precos::LinhaLida& lida = lidaAgora.linha;

    // The line as it stands now: still a borehole line of the selection with its family row, its
    // pumps and currency.
    EstadoSubmersa e = estado;
    const QSqlRecord lp = linhaDaGravacao(lida.linha, chave, kFamilia, Mensagem("TipoDataSheet não é Submersa."));
    if (lidaAgora.lido.linhas().count(QStringLiteral("SUBMERSA S")) == 0)
        throw db::DbError(Mensagem("DataSheet da Proposta Inexistente!"));
    e.linha.qtdBombas = qtdBombas(lp, chave);
    e.linha.moeda = db::text(lida.proposta, QStringLiteral("MOEDA"));
    e.linha.chave.tipoDatasheet = kFamilia;

    const DadosBomba bomba = dadosBomba(db, e.linha);
    const int comprimento = comprimentoGravado(bomba, e.motor);

    // The line's rows of letter "S" go, except its tests rows.
    // The line's price follows its priced rows when the save changes one of them.
    PrecosDaGravacao precosDaLinha(db, chave, AcaoPreco::Gravacao, lido, lidaAgora);
    // What the replaced rows held, from the locked read; their DELETE goes with the writes.
    GuardadosDaPlanilha guardados = guardadosDaGravacao(lida.acessorios, chave, kFamilia);
    const Linhas linhas = montaLinhas(db, e, bomba);

    // The family row, the line's pump code and its motor go with the rows, the line read again after
    // them: one round trip on the server.
    QList<QPair<db::Pedido, QString>> depois;
    depois.append(
        {{// The motor's code and diameter and the pump's code are derived: kept as stored when no motor
          // is chosen or the catalogue has no pump. The winding follows the voltage and the starting
          // method chosen, both known: empty when the table has none for them.
          QStringLiteral("UPDATE SUBMERSA SET TENSAO_OPERACAO_SUBSA = ?, METODO_PARTIDA_SUBSA = ?, ENROLAMENTO_SUBSA = ?, ") +
              colunaDerivada(QStringLiteral("COD_SYMIX_MOTOR_SUBSA")) + QStringLiteral(", PCQ_SUBSA = ?, DESENHO_SUBSA = ?, ") +
              colunaDerivada(QStringLiteral("COD_SYMIX_BOMBA_SUBSA")) + QStringLiteral(", ") +
              colunaDerivada(QStringLiteral("DIAM_MAX_CONJ_SUBSA")) +
              QStringLiteral(", COMPR_TOT_GRUPO_SUBSA = ? WHERE NUM_PROPOSTA = ? "
                             "AND LINHA_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND TIPO_DATASHEET = 'S'"),
          {db::textNotNull(e.tensao), db::textNotNull(textoPartida(e)), db::textNotNull(enrolamento(e.tensao, e.partida)),
           valorDerivado(e.motor.codigo), e.testes ? QStringLiteral("C") : QStringLiteral("S"),
           e.desenhos ? QStringLiteral("C") : QStringLiteral("S"), valorDerivado(bomba.codigo), valorDerivado(e.motor.diametro),
           comprimento, chave.numero, chave.linha, chave.versao}},
         QStringLiteral("SUBMERSA")});
    depois.append({{QStringLiteral("UPDATE LINHA_PROPOSTA SET ") + colunaDerivada(QStringLiteral("BOMBA_COD_SYMIX")) +
                        QStringLiteral(" WHERE NUM_PROPOSTA = ? AND LINHA_PROPOSTA = ? AND VERSAO_PROPOSTA = ?"),
                    {valorDerivado(bomba.codigo), chave.numero, chave.linha, chave.versao}},
                   QStringLiteral("LINHA_PROPOSTA")});
    // The motor chosen is the line's.
    if (const std::optional<db::Pedido> m =
            escopo::motorEscolhido(motor::potenciasDaProposta(db, lida.proposta), chave, numeroLido(e.potencia)))
        depois.append({*m, QStringLiteral("LINHA_PROPOSTA")});
    Trocas trocados = insereLinhas(db, linhas.regs, e.linha.chave, std::move(guardados), depois, true,
                                   {{pedidoApagaLinhas(chave, kFamilia, true), kAcesLinha}});
    return gravacao(static_cast<int>(linhas.regs.size()), linhas.semPreco, modoProjetista(chave.numero),
                    precosDaLinha.conclui(trocados.semCatalogo, std::move(trocados.linhaDepois)));
}

TrocasDaLinha exclui(const QSqlDatabase& db, const Autor& autor, const ChaveLinha& chave, const LidoDaLinha& lido)
{
    return escopo::exclui(db, autor, chave, lido, kFamilia);
}

} // namespace vortiga::escopo::submersa
