-- The pending sales orders an outgoing invoice may be made from: orders (not
-- quotes) not cancelled with no invoice that is not cancelled, with the
-- columns of the order portfolio's list.
CREATE VIEW VW_CONSULTAPEDIDOS_PENDENTES AS
SELECT *
  FROM VW_CONSULTAPEDIDOS
 WHERE PV_TIPO = 'PV'
   AND COALESCE(VE_CANCELADO, 'N') <> 'S'
   AND NF_NUMERO IS NULL;
