debut { Ÿ } fin
